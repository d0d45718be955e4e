#include "services/ads/RewardClaim.h"

#include "engine/scene/World.h"
#include "player/User.h"

namespace {

using Marks = std::optional<std::vector<int>>;

constexpr const char* kSceneMarker = "AdRequestMarker";

/// A monster has no identity but its index, so the list's length stands witness that none before it has left.
Marks MonsterMarks(const std::vector<Monster_InvenData>& monsters, int index) {
    if (index < 0 || index >= std::ssize(monsters)) return std::nullopt;
    const Monster_InvenData& monster = monsters[index];
    return {{static_cast<int>(monsters.size()), monster.Id, monster.Lv, monster.Exp, monster.SkillLv,
             monster.TranscendenceLv}};
}

Marks SlotMarks(const std::vector<AutoHatch_Data>& slots, int index) {
    if (index < 0 || index >= std::ssize(slots) || slots[index].Id <= 0) return std::nullopt;
    const AutoHatch_Data& slot = slots[index];
    return {{slot.Id, slot.Year, slot.Month, slot.Day, slot.Hour, slot.Minute, slot.Second}};
}

/// What tells the reward's target from any other; nothing when there is no such target.
Marks TargetMarks(RewardVideoType type, int index) {
    if (type == RewardVideoType::InfoReward) return MonsterMarks(User::instance().mMonsterInvenList, index);
    if (type == RewardVideoType::AutoHatch) return SlotMarks(User::instance().mAutoHatchDataList, index);
    return std::vector<int>{};
}

engine::GameObject* SceneMarker(engine::World& world) {
    engine::GameObject* marker = world.root().Find(kSceneMarker);
    return marker ? marker : &world.root().AddChild(kSceneMarker);
}

}  // namespace

RewardClaim::RewardClaim(engine::World& world, RewardVideoType type, int index)
    : mType(type), mIndex(index), mScene(SceneMarker(world)), mTarget(TargetMarks(type, index)) {}

bool RewardClaim::StillHolds() const { return mScene && mTarget && mTarget == TargetMarks(mType, mIndex); }
