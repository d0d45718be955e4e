#pragma once

#include <array>

#include "data/GameEnums.h"
#include "player/Limits.h"
#include "player/records/TimeStamp.h"

/// One team: five indexes into the monster list, or `kEmptySlot`.
struct TeamData {
    std::array<int, kTeamSize> equipList{kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot};
};

/// One kept egg.
struct Egg_InvenData {
    int Id = 0;
    int Hp = 0;        ///< Left to break.
    int InvenNum = 0;  ///< Its index, as of the last sorted list.
    int Star = 0;      ///< 0 none, 1 yellow, else blue.
    int Region = 0;
};

/// One stack of a material.
struct Material_InvenData {
    int InvenNum = 0;
    int Id = 0;
    int Count = 0;
};

/// A monster that is out walking.
struct Walk_InvenData {
    int invenId = 0;
    RegionType regionType = RegionType::None;
};

/// One stack of a tool or box; its position in the list is its identity, so an emptied one stays.
struct UseItem_InvenData {
    static constexpr int kToolScreen = 1;
    static constexpr int kUseItemScreen = 2;

    /// A stack that is listed where its table row says, or on the use-item screen when it has none.
    static UseItem_InvenData Create(int invenNum, int id, int count);

    int InvenNum = 0;
    int Id = 0;
    int Count = 0;
    int InventoryValue = 0;  ///< The screen that lists it.
};

/// One decoration, owned when its count is above 0.
struct DecoItem_InvenData {
    /// Takes `itemType` from the table.
    void Load();

    int id = 0;
    int count = 0;
    DecoItemType itemType = DecoItemType::None;
};

/// The use-item that a slot of this kind uses up, and whose row gives its hatching time.
int AutoHatchItemId(AutoHatchType type);

/// One auto-hatch slot; its time stamp is the start of the hatch, set by the first save that finds `Year` 0.
struct AutoHatch_Data : TimeStamp {
    /// One second passes.
    void TimeCount();
    /// Works out `lastTime` from the start time.
    void CatchUp(platform::DateTime now);

    int Id = 0;        ///< The egg, or 0 while the slot is free.
    int InvenNum = 0;  ///< 0 to 2 among the slots of its type.
    AutoHatchType HatchType = AutoHatchType::None;
    int lastTime = 0;     ///< Seconds left; not saved.
    int useAddCount = 0;  ///< Above 0 when an ad has finished the hatch.
};

/// The two battle-tool slots: positions in the use-item list, or `kEmptySlot`.
struct EquipItemData {
    int equip_1 = kEmptySlot;
    int equip_2 = kEmptySlot;
};
