#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

struct TData_Goods;

/// One card of the shop, big or small; a tap opens the buy dialog for its goods.
class ShopItem : public engine::Component {
public:
    static constexpr int kBigCard = 1;

    static void Declare(engine::Handlers<ShopItem>& handlers);
    /// `itemId` is the id of the goods.
    void SetItem(int itemId, int displayType);
    /// Marks a decoration that the player owns as sold out.
    void RefreshUI();
    void OnClick();

    int mItemId = 0;
    /// The item that a small card grants; 0 on a big one, which is never sold out.
    int mRewardId = 0;
    int popupType = 0;
    int bonusValue = 0;

private:
    void DrawBig(const TData_Goods& goods);
    void DrawSmall(const TData_Goods& goods);
    void DrawPrice(const TData_Goods& goods, const std::string& tagPath);
};
