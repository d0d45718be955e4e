#pragma once

#include <vector>

#include "battle/run/RunPhases.h"
#include "core/MonoSingleton.h"
#include "data/GameEnums.h"

namespace engine {
class Animator;
class Sprite;
}  // namespace engine
class IngameManager;
struct TData_Map;
struct TData_MonsterGroup;

/// The map of one run: its day and night steps, their scenery, and what each of them turns up.
class MapManager : public Utils::MonoSingleton<MapManager> {
public:
    /// Picks the run's two rows and begins its first step. Throws a `TableError` when the tables have none for it.
    void SetMap();
    /// Moves on to the next step.
    void RefreshMap();
    /// Back on the road, at the next step.
    void ShowRoad();
    /// The arena of a battle step.
    void ShowZone();
    void SetExploreType();
    void PlayWalkAni();
    void PlayIdleAni();

    void SpawnAlly();
    void SpawnMonster();
    /// A chosen monster in place of a rolled one.
    void SpawnMonster(int id, int level);
    void DeSpawnMonster();
    void SpawnEgg();
    /// Opens the step's gift box and shows what was in it.
    void SpawnItem();
    void AddGold();
    /// The exp of the step that has just ended.
    void AddExp();

    /// Whether the last step is behind.
    bool CheckResult() const { return currentExploreCount > dayExploreCount + nightExploreCount; }
    /// The box that finishing the run wins.
    int GetRewardItem() const;
    ExploreType GetExploreType() const { return eExploreType; }
    RegionType GetRegionType() const { return eRegionType; }

    void AwakeSelf() override;

    engine::Ref<engine::GameObject> mGo;
    engine::Ref<engine::Animator> mRoadAni;
    engine::Ref<engine::Sprite> mRoad;
    engine::Ref<engine::Sprite> mZone;
    engine::Ref<engine::Sprite> mBg;
    RegionType eRegionType = RegionType::Grassland;
    ExploreType eExploreType = ExploreType::None;
    const TData_Map* dayMapData = nullptr;
    const TData_Map* nightMapData = nullptr;
    // Each wild monster as often as its weight.
    std::vector<const TData_MonsterGroup*> dayMonsterList;
    std::vector<const TData_MonsterGroup*> nightMonsterList;
    engine::Ref<IngameManager> mIngameManager;
    int currentExploreCount = 0;  ///< The step under way, from 1.
    int dayExploreCount = 0;
    int nightExploreCount = 0;
    int dayMinGold = 0;
    int dayMaxGold = 0;
    int nightMinGold = 0;
    int nightMaxGold = 0;

private:
    bool IsNight(int step) const { return step > dayExploreCount; }
    const TData_Map& RowOf(int step) const;
};
