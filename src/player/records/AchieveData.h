#pragma once

#include <span>
#include <vector>

#include "player/Counter.h"
#include "player/records/Data.h"

/// Everything that achievements are measured on, and the level reached in each.
class AchieveData : public NS_GameData::Data {
public:
    static constexpr const char* key = "AchieveData";

    using Data::Load;
    using Data::Save;
    void Save() { Save(key, GetSaveData()); }
    void Load(bool bCloud);
    void ConvertGameData() override;
    std::string GetSaveData() override;

    /// Puts the daily counters back to 0 and the daily achievements back to level 1.
    void StartNewDay();

    Counter goldAchieveData;
    Counter vornaAchieveData;
    Counters<14> itemAchieveData;      ///< Gained, by `ItemType`.
    Counters<10> eggAchieveData;       ///< Gained, by region.
    Counters<10> monsterAchieveData;   ///< Gained: 0 all, then by `MonsterType`.
    Counters<3> evolutionAchieveData;  ///< By evolution phase.
    Counters<11> useItemAchieveData;   ///< Gained, by `UseItemType`.
    Counter useStaminaCountData;
    Counters<14> itemUseCountData;      ///< Spent, by `ItemType`.
    Counters<11> useItemUseCountData;   ///< Used in battle, by `UseItemType`.
    Counters<10> hatchEggCountData;     ///< By region.
    Counters<10> monsterKillCountData;  ///< By `MonsterType`.
    Counters<7> exploreCountData;       ///< Runs finished, by region.
    Counter explorationCountData;       ///< Steps started.
    Counter monsterLevelUpCountData;
    Counter monsterLevelAchieveData;  ///< Level-ups that reached the cap.
    Counter monsterSkillUpCountData;
    Counter monsterSkillLevelCountData;
    Counter monsterEvolutionCountData;
    Counter monsterTranscenedenceCountData;
    Counter manualAttack_TouchData;  ///< The best team power seen, as are the next two.
    Counter manualAttack_SlideData;
    Counter manualAttack_ShakeData;
    Counter buyItemCountData;
    Counter talkLisaCountData;
    Counter sellMonsterCountData;
    Counter monsterWalkCountData;  ///< The most walkers ever out at once.

    /// The level of each achievement, from 1, in table order.
    std::vector<int> achieveLv;

    Counter dailyGoldAchieveData;
    Counter dailyEggAchieveData;
    Counter dailyMonsterAchieveData;
    Counter dailyUseStaminaAchieveData;
    Counter dailyMonsterLevelupAchieveData;

    /// The text that was loaded or built last.
    std::string achieveData;

private:
    std::vector<std::span<Counter>> LastingGroups();
    std::array<Counter*, 5> DailyCounters();
};
