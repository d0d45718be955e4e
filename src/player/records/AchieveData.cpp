/*
 * Turns the achievement counters into one text and back. `LastingGroups` and `DailyCounters` fix
 * the order of the entries, and both `GetSaveData` and `ConvertGameData` walk them, so that writer
 * and reader stay in step. They hand out spans and pointers to the object's own members, so
 * writing through them changes the record itself. Between the two stand the achievement levels, a
 * list that takes its length from the text.
 */
#include "player/records/AchieveData.h"

#include "player/Limits.h"
#include "player/records/RecordText.h"

namespace {

// Both bounds are indexes into `achieveLv`, and both are included.
constexpr int kFirstDailyAchievement = 60;
constexpr int kLastDailyAchievement = 64;

// Lets a lone counter stand in the same list as the arrays. The span refers to the counter itself,
// so it must not outlive the record.
std::span<Counter> One(Counter& counter) { return {&counter, 1}; }

}  // namespace

// The text holds these groups, the levels and the daily counters, in that order. It may only grow at its end.
std::vector<std::span<Counter>> AchieveData::LastingGroups() {
    return {One(goldAchieveData),
            One(vornaAchieveData),
            itemAchieveData,
            eggAchieveData,
            monsterAchieveData,
            evolutionAchieveData,
            useItemAchieveData,
            One(useStaminaCountData),
            itemUseCountData,
            useItemUseCountData,
            hatchEggCountData,
            monsterKillCountData,
            exploreCountData,
            One(explorationCountData),
            One(monsterLevelUpCountData),
            One(monsterLevelAchieveData),
            One(monsterSkillUpCountData),
            One(monsterSkillLevelCountData),
            One(monsterEvolutionCountData),
            One(monsterTranscenedenceCountData),
            One(manualAttack_TouchData),
            One(manualAttack_SlideData),
            One(manualAttack_ShakeData),
            One(buyItemCountData),
            One(talkLisaCountData),
            One(sellMonsterCountData),
            One(monsterWalkCountData)};
}

std::array<Counter*, 5> AchieveData::DailyCounters() {
    return {&dailyGoldAchieveData, &dailyEggAchieveData, &dailyMonsterAchieveData, &dailyUseStaminaAchieveData,
            &dailyMonsterLevelupAchieveData};
}

std::string AchieveData::GetSaveData() {
    RecordWriter text;
    for (const std::span<Counter> group : LastingGroups()) text.Entry(group);
    text.Entry(achieveLv);
    for (const Counter* counter : DailyCounters()) text.Entry({*counter});
    return strSaveData = achieveData = text.Take();
}

void AchieveData::Load(bool bCloud) {
    // When the store is not to be read, the text that `achieveData` already holds is converted.
    if (ReadsStore(bCloud)) achieveData = Load(key, "");
    ConvertGameData();
}

void AchieveData::ConvertGameData() {
    // With no text the counters keep the values they have.
    if (achieveData.empty()) return;
    const Fields groups(achieveData, kEntrySeparator);
    int position = 0;

    for (const std::span<Counter> group : LastingGroups()) {
        // A lone counter is its whole entry and needs no further splitting. A group that the text
        // does not reach takes this path too, and gets one value throughout.
        if (group.size() == 1 || !groups.Has(position)) {
            std::ranges::fill(group, groups.Strict(position));
        } else {
            const Fields fields(groups.Text(position));
            for (int i = 0; IsIndexOf(group, i); ++i) group[i] = fields.Strict(i);
        }
        ++position;
    }

    achieveLv.clear();
    if (groups.Has(position)) {
        for (const std::string_view field : Fields(groups.Text(position))) {
            // Levels start at 1, so "4" stays 4, while "-3" or a field that is no number becomes
            // 1.
            achieveLv.push_back(std::max(ParseInt(field).value_or(0), 1));
        }
    }

    // `position` still points at the levels, hence the step before each read. With 27 groups at 0
    // to 26, the levels are entry 27 and the daily counters 28 to 32.
    for (Counter* counter : DailyCounters()) *counter = groups.Lenient(++position);
}

void AchieveData::StartNewDay() {
    for (Counter* counter : DailyCounters()) *counter = 0;
    // The daily achievements go back to level 1 along with their counters. A list too short to
    // reach them ends the loop early.
    for (int i = kFirstDailyAchievement; i <= kLastDailyAchievement && IsIndexOf(achieveLv, i); ++i) achieveLv[i] = 1;
}
