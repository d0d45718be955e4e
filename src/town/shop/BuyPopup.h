#pragma once

#include <string>

#include "core/ui/UIPopup.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine
struct TData_Goods;

/// Asks how many of some goods to buy, or only whether to buy them, and makes the purchase.
class BuyPopup : public UIPopup {
public:
    /// The `popupType` that asks for a quantity.
    static constexpr int kQuantity = 1;

    static void Declare(engine::Handlers<BuyPopup>& handlers);
    void CreateUIObj() override;
    using UIPopup::ShowPopup;
    /// `itemId` is the id of the goods.
    void ShowPopup(int itemId, int popupType);
    /// At most once in a showing.
    void Buy();
    void Cancel() { ClosePopup(); }
    void PlusButton() { ChooseCount(mBuyCount + 1); }
    void MinuseButton() { ChooseCount(mBuyCount - 1); }
    void SliderValueChange();

    int mMaxBuyCount = 1;
    int mBuyCount = 1;
    bool bBuy = false;

private:
    void Arrange(bool asksQuantity);
    void ShowQuestion();
    void ChooseCount(int count);
    void ShowCount();

    const TData_Goods* mGoods = nullptr;
    std::string quantityFormat;
    engine::Ref<engine::Slider> mSlider;
    engine::Ref<engine::Label> mCountLabel;
    engine::Ref<engine::Label> mConfirmText;
};
