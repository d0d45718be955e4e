#pragma once

#include <array>

#include "engine/scene/Registry.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

class IData;

/// The drop-down that chooses the order of both grids.
class OrderButton : public engine::Component {
public:
    static void Declare(engine::Handlers<OrderButton>& handlers);

    void CreateUIObj();
    /// Offers the orders of a family (monsters, eggs, materials or the book, from 0) and takes its first.
    /// The grids are not redrawn.
    void SetSortType(int family);
    void OrderButtonClick();
    void SortOpenList();
    void SortCloseList();
    /// Takes the order that `entry` numbers, or turns it round if it is the one in use.
    void SetInvenSortNum(IData& entry);
    void ButtonPress();

private:
    static constexpr int kEntryCount = 7;

    void ApplyOrder();

    engine::Ref<engine::Label> mOrderName;
    engine::Ref<engine::Sprite> mOpenList;
    engine::Ref<engine::Sprite> mListBtn;
    std::array<engine::Ref<engine::Label>, kEntryCount> mOrderLabel;
    int sortType = 0;
    int invenSortNum = 0;
    int reverse = 1;
    bool bIsSortOpen = false;
};
