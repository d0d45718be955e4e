#include "collection/hatch/EggReward.h"

#include "data/GExcelTableManager.h"
#include "player/User.h"
#include "player/rewards/RandomBoxManager.h"

EggReward GrantEggReward(int eggId) {
    const TData_Quimbo& egg = Tables().mQuimboTable.Require(eggId);
    const BoxContents contents = RandomBoxManager::instance().Draw(egg.RewardItemID, BoxOpener::Hatch);
    User& user = User::instance();
    ++user.mAchieveData.hatchEggCountData[egg.QuimboType];
    contents.Grant();
    user.Save(false);

    EggReward reward;
    reward.bBundle = contents.bBundle;
    for (const BoxReward& shown : contents.Shown()) {
        reward.itemIds.push_back(shown.id);
        reward.counts.push_back(shown.count);
    }
    return reward;
}
