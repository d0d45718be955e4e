#pragma once

#include <array>

#include "core/ui/UIPopup.h"
#include "engine/scene/Registry.h"
#include "player/Limits.h"

namespace engine {
class Collider;
class Label;
class Sprite;
}  // namespace engine
class IData;

/// The last stop before a run: the player picks a difficulty and a team, and sets out.
class DifficultyPopup : public UIPopup {
public:
    static void Declare(engine::Handlers<DifficultyPopup>& handlers);
    void CreateUIObj() override;
    void ShowPopup() override;

    /// Draws the current team.
    void RefreshUI();
    /// Marks the chosen difficulty.
    void RefreshDifficultyUI();

    /// `data` holds the difficulty, 0 to 2.
    void DifficultyButton(IData& data);
    void LeftButton() { TurnTeam(-1); }
    void RightButton() { TurnTeam(1); }
    /// Fills the team's empty slots with the strongest free monsters.
    void AutoTeamSetting();
    void ExploreButton();
    void CancelButton();

private:
    enum Difficulty { kEasy, kNormal, kHard, kDifficulties };

    struct Choice {
        engine::Ref<engine::GameObject> mSlimeIcon;  ///< The marker of the chosen one.
        engine::Ref<engine::Sprite> mButtonImg;
        engine::Ref<engine::Collider> mButtonCollider;
        engine::Ref<engine::Label> mButtonText;
        engine::Ref<engine::GameObject> mLockObj;
        engine::Ref<engine::Label> mLockLabel;
    };
    struct Slot {
        engine::Ref<engine::Sprite> mIconSprite;
        engine::Ref<engine::Sprite> mStarIcon;
        engine::Ref<engine::Label> mTranscendenceLabel;
        engine::Ref<engine::Label> mLevelLabel;

        void Show(int invenId) const;
    };

    void BindChoice(Difficulty difficulty);
    void BindSlot(int n);
    void RefreshLocks();
    void SetLock(Difficulty difficulty, bool locked, const std::string& neededRank);
    void RefreshTip();
    void TurnTeam(int step);

    std::array<Choice, kDifficulties> mChoices;
    std::array<Slot, kTeamSize> mSlots;
    engine::Ref<engine::Label> mTeamNumLabel;
    engine::Ref<engine::Label> mDialogLabel;
    int currentTeamIndex = 0;
};
