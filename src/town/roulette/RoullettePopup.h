#pragma once

#include <array>
#include <span>
#include <vector>

#include "core/ui/UIPopup.h"

namespace engine {
class Animator;
class Label;
class Sprite;
}  // namespace engine
struct TData_Roulette;

/// The sector on which a roll of 0 to 100 stops; the last sector takes whatever the others leave.
int PickSector(std::span<const int> chances, int roll);
/// How much of its way a spin has come after the fraction `x` of its time: it starts and ends gently.
float SpinProgress(float x);

/// One sector of the wheel: a prize and its amount.
class RoulletteItem : public engine::Component {
public:
    void SetItem(int itemId, int count);
};

/// The lucky wheel of a run: one free spin, then one on a richer wheel for an ad.
class RoullettePopup : public UIPopup {
public:
    static constexpr int kSectors = 6;
    using Rows = std::vector<const TData_Roulette*>;

    static void Declare(engine::Handlers<RoullettePopup>& handlers);
    void CreateUIObj() override;
    /// Starts again with the free wheel.
    void ShowPopup() override;
    void RoulletteSetting(bool free);
    void OnClickTurnButton();
    void TurnWheel();
    int GetRandomValue(const Rows& rows);
    void PopupClose();
    /// From the start of a spin until the buttons are back.
    bool IsBusy() const { return isActiveAndEnabled() && !mRoulletButton->activeSelf(); }

    /// The rows of the free wheel and of the ad wheel, six each.
    Rows mFreeRouletteList;
    Rows mAdRouletteList;
    bool bFreeRoullette = true;
    /// The wheel is spinning.
    bool _isStarted = false;
    /// The angle in degrees of each sector.
    std::array<float, kSectors> _sectorsAngles{30, 90, 150, 210, 270, 330};
    /// The spin's target and start angles, and the seconds it has lasted.
    float _finalAngle = 0;
    float _startAngle = 0;
    float _currentLerpRotationTime = 0;
    /// The sector picked.
    int randomValue = 0;

private:
    const Rows& CurrentRows() const;
    /// Closes the prize or leaves the wheel, but never a spin whose prize is still to come.
    void BackKey();
    void Offer(bool free, const char* entrance);
    engine::Routine TurnRoutine();
    engine::Routine SpinRoutine();
    engine::Routine RewardRoutine(int itemId, int amount);

    engine::Ref<engine::Sprite> mRoulleteObj;
    std::array<engine::Ref<RoulletteItem>, kSectors> mRoulletteItem;
    engine::Ref<engine::GameObject> mEffectObj;
    engine::Ref<engine::GameObject> mRoulletButton;
    engine::Ref<engine::GameObject> mIconImg;
    engine::Ref<engine::Label> mTurnButtonLabel;
    engine::Ref<engine::Animator> mRoulletteAni;
};
