#pragma once

#include "collection/info/MonsterFace.h"
#include "engine/scene/Registry.h"
#include "player/Limits.h"

/// One slot of the edited team.
class EquipBox : public engine::Component {
public:
    static void Declare(engine::Handlers<EquipBox>& handlers);

    void SetBox(int slot, int invenId);
    /// Opens the picker for an empty slot, and the member's quick info for a filled one.
    void OnClickEquipBox();

    void Load(const engine::Attributes&) override;

private:
    bool blank() const { return currentInvenId == kEmptySlot; }

    engine::Ref<MonsterFace> mFace;
    engine::Ref<engine::GameObject> mPlus;
    int mEquipId = 0;
    int currentInvenId = kEmptySlot;
};
