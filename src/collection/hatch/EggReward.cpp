/*
 * Draws the contents of the egg's box, adds to the count for its type and grants the contents
 * before saving, so one save covers both.
 */
#include "collection/hatch/EggReward.h"

#include "data/GExcelTableManager.h"
#include "player/User.h"
#include "player/rewards/RandomBoxManager.h"

ShownReward GrantEggReward(int eggId) {
    const TData_Quimbo& egg = Tables().mQuimboTable.Require(eggId);
    const BoxContents contents = RandomBoxManager::instance().Draw(egg.RewardItemID, BoxOpener::Hatch);
    User& user = User::instance();
    ++user.mAchieveData.hatchEggCountData[egg.QuimboType];
    contents.Grant();
    user.Save(false);
    return ShownReward(contents);
}
