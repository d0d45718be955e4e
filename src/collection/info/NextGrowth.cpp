/*
 * Works out from an owned monster's record which growth is due, opens the room for it, and gives
 * the progress to the next level as a fraction for a gauge and as a text.
 */
#include "collection/info/NextGrowth.h"

#include <algorithm>

#include "collection/CollectionHost.h"
#include "collection/growth/GrowthRules.h"
#include "player/ConstUtil.h"
#include "player/User.h"

UpgradeType NextGrowth(const Monster_InvenData& monster) {
    if (monster.Lv < MaxLevel::MonsterMaxLevel) return UpgradeType::LevelUp;
    return monster.evolution == MaxLevel::EvolutionMaxLevel ? UpgradeType::Transcendence : UpgradeType::Evolution;
}

void OpenGrowthRoom(int invenId) {
    CollectionHost& host = CollectionHost::current();
    switch (NextGrowth(User::instance().mMonsterInvenList.at(invenId))) {
        case UpgradeType::Transcendence:
            return host.ShowTranscendenceRoomPopup(invenId);
        case UpgradeType::Evolution:
            return host.ShowEvolutionRoomPopup(invenId);
        default:
            return host.ShowLevelUpRoomPopup(invenId);
    }
}

float ExpShare(const Monster_InvenData& monster) {
    // Keeps the division from a zero need, for which the gauge stays empty. With 30 of 120 exp the
    // share is 0.25, and exp beyond the need is held at 1.
    if (monster.MonsterNeedExp <= 0) return 0;
    return std::clamp(static_cast<float>(monster.Exp) / static_cast<float>(monster.MonsterNeedExp), 0.0f, 1.0f);
}

std::string NextLevelText(const Monster_InvenData& monster) {
    return ConstUtil::FormatLocaleText("UI_Info_Stat_NextLevel", {std::max(monster.MonsterNeedExp - monster.Exp, 0)});
}
