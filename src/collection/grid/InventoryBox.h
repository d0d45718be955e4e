#pragma once

#include "collection/grid/CellLook.h"
#include "engine/scene/Registry.h"

/// One cell of a grid. The scroll list recycles it, so every `SetBox` sets all of it.
class InventoryBox : public engine::Component {
public:
    static void Declare(engine::Handlers<InventoryBox>& handlers);

    /// Shows entry `index` of the list of that kind, in a box `size` wide.
    void SetBox(InventoryShowType kind, int index, int size, bool locked);
    void OnClick();
    /// Dissolves the cell in a flash of light, as its monster is fed to another.
    void ShowEffect();
    bool IsEnableOutBox() const { return mOutBox->isActiveAndEnabled(); }

    void Load(const engine::Attributes&) override;

    InventoryShowType mInvenType = InventoryShowType::Blank;
    int invenId = 0;
    bool bInvenLock = false;

private:
    void Resize(float size);
    void Redraw();
    void ShowMarks();
    engine::Routine GlowRoutine();

    CellLook mLook;
    engine::Ref<engine::Sprite> mBox;
    engine::Ref<MonsterFace> mFace;
    engine::Ref<engine::Sprite> mOutBox;
    engine::Ref<engine::Sprite> mLightBox;
    engine::Ref<engine::Sprite> mLock;
    engine::Ref<engine::GameObject> mExclude;
    engine::Ref<engine::Label> mCountLabel;
    engine::Ref<engine::Label> mStateLabel;
    engine::Ref<engine::Label> mEvolutionLabel;
};

/// The padlock on a slot that the player has yet to buy.
class InvenBoxLock : public engine::Component {
public:
    static void Declare(engine::Handlers<InvenBoxLock>& handlers);

    void OnClick();
};
