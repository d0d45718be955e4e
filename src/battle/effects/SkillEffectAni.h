#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Label;
class Skeleton;
class Sprite;
}  // namespace engine

/// The cut-in that sweeps across the battle when an ally uses its skill.
class SkillEffectAni : public engine::Component {
public:
    /// `dir` is the way that the monster faces: 1 enters from the left, -1 from the right. A cut-in that is playing
    /// takes the new monster and texts, and still ends on time.
    void ShowEffect(int id, int skillId, int dir);

    void OnDisable() override { bAni = false; }

private:
    void CreateUIObj();
    engine::Routine CutInRoutine();

    engine::Ref<engine::GameObject> mGo;
    engine::Ref<engine::Animator> mAni;
    engine::Ref<engine::Sprite> backImg;
    engine::Ref<engine::Skeleton> monsterLeftImg;
    engine::Ref<engine::Skeleton> monsterRightImg;
    engine::Ref<engine::Label> mSkillText;
    engine::Ref<engine::Label> mSkillSubLabel;
    bool bAni = false;
};
