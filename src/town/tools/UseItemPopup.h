#pragma once

#include <vector>

#include "core/ui/UIPopup.h"

class UIScrollViewRecycle;
struct UseItem_InvenData;

/// One row of the bag: a stack, and the button that opens or uses one of it.
class UseScrollItem : public engine::Component {
public:
    static void Declare(engine::Handlers<UseScrollItem>& handlers);
    void SetItem(const UseItem_InvenData& useInvenData);
    void UseButtonClick();

    /// The stack's position in the player's use-item list.
    int invenId = 0;
};

/// The bag: the boxes and other things that are used in the town. A duck keeps an empty one company.
class UseItemPopup : public UIPopup {
public:
    static void Declare(engine::Handlers<UseItemPopup>& handlers);
    void CreateUIObj() override;
    void ShowPopup() override;
    void Refresh();
    /// Takes the duck's sunglasses, or gives them back.
    void OnClickGlasses() { ShowGlasses(!mGlasses->activeSelf()); }

    /// The stacks shown, by their positions in the player's list, which a reward may make grow at any time.
    std::vector<int> mUseItemInvenList;

private:
    void ShowGlasses(bool worn);

    engine::Ref<UIScrollViewRecycle> mScrollView;
    engine::Ref<engine::GameObject> mGlasses;
};
