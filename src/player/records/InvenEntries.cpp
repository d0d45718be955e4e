/*
 * Fills in what the inventory entries derive from the tables, and runs the countdown of the
 * auto-hatch slots. TimeCount moves the countdown on by a second, while CatchUp works it out anew
 * from the saved start time.
 */
#include "player/records/InvenEntries.h"

#include <algorithm>

#include "data/DesignerConfig.h"
#include "data/GExcelTableManager.h"
#include "data/ItemIds.h"

UseItem_InvenData UseItem_InvenData::Create(int invenNum, int id, int count) {
    const TData_UseItem* row = Tables().mUseItemTable.TryGetData(id);
    return {invenNum, id, count, row ? row->InventoryValue : kUseItemScreen};
}

void DecoItem_InvenData::Load() {
    itemType = static_cast<DecoItemType>(Tables().mDecoItemTable.Require(id).DecoItemType);
}

int AutoHatchItemId(AutoHatchType type) {
    return type == AutoHatchType::OldHatch ? ItemIds::kOldHatchBox : ItemIds::kNewHatchBox;
}

void AutoHatch_Data::TimeCount() {
    if (lastTime > 0) --lastTime;
}

void AutoHatch_Data::CatchUp(platform::DateTime now) {
    // Rounded here, where placing the egg cuts the fraction off: each keeps the game's own reading of the row.
    const int duration = RoundToInt(Tables().mUseItemTable.Require(AutoHatchItemId(HatchType)).ParameterValue_1);
    const int elapsed = Year == 0 ? 0 : SecondsFrom(now);
    // With a duration of 3600, 600 elapsed seconds leave 3000 and 5000 leave 0. An ad ends the
    // wait whatever the time.
    lastTime = useAddCount > 0 ? 0 : duration - std::min(elapsed, duration);
}
