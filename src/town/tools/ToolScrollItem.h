#pragma once

#include "data/GameEnums.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// One row of the tool screen; a tap equips its tool or takes it off.
class ToolScrollItem : public engine::Component {
public:
    static void Declare(engine::Handlers<ToolScrollItem>& handlers);
    void CreateUIObj();
    /// Draws the stack at `invenId`.
    void SetItem();
    void OnClick();
    void UseButtonClick();

    /// The stack's position in the player's use-item list.
    int invenId = 0;
    int orderIndex = 0;
    int itemId = 0;
    int count = 0;
    UseItemType itemType = UseItemType::None;

private:
    engine::Ref<engine::Sprite> mBack;
    engine::Ref<engine::Sprite> mIcon;
    engine::Ref<engine::Label> mCount;
    engine::Ref<engine::Label> mName;
    engine::Ref<engine::Label> mPower;
    engine::Ref<engine::GameObject> mUseButton;
    engine::Ref<engine::Label> mUseButtonText;
    engine::Ref<engine::GameObject> mEquippedMark;
};
