/*
 * Draws the day's stamp at random, records it, and plays a reel that ends on it. ShowPopup and
 * AdRefresh both go through Draw, which settles and saves the result before ReelRoutine starts, so
 * the animation has no say in the outcome. The change button is offered on the first draw only; it
 * starts the reward video, and the draw made by AdRefresh hides it. The confirm button refreshes
 * the stamp board and closes the popup.
 */
#include "town/stamps/StampPopup.h"

#include "engine/ui/Collider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "platform/Device.h"
#include "player/User.h"
#include "services/AdManager.h"
#include "town/hub/MainUIWnd.h"
#include "town/hub/PopupUIWnd.h"
#include "town/stamps/StampRules.h"

namespace {

constexpr const char* kChangeButton = "PopupBg/Button (0)";
constexpr const char* kConfirmButton = "PopupBg/Button (1)";
constexpr float kButtonSpread = 120;
constexpr engine::Color kWaitingTint{0.6F, 0.6F, 0.6F, 1};
constexpr engine::Color kReadyTint{1, 1, 1, 1};

/// So many frames of the reel, each shown for so long.
struct ReelPace {
    int frames;
    float seconds;
};
// Twenty frames in all, lasting 0.7 + 1.05 + 0.6 + 0.75 = 3.1 seconds.
constexpr std::array<ReelPace, 4> kReel{{{7, 0.1F}, {7, 0.15F}, {3, 0.2F}, {3, 0.25F}}};

}  // namespace

void StampPopup::Declare(engine::Handlers<StampPopup>& handlers) {
    handlers.Add("AdButton", &StampPopup::AdButton);
    handlers.Add("GetButton", &StampPopup::GetButton);
}

void StampPopup::ShowPopup() {
    UIPopup::ShowPopup();
    if (MainUIWnd::isCreated()) MainUIWnd::instance().ShowStampAni(false);
    Draw(true);
}

void StampPopup::AdRefresh() { Draw(false); }

void StampPopup::Draw(bool mayChange) {
    User& user = User::instance();
    const int kind = world().random().Range(1, Attend_Data::kStampKinds + 1);
    RecordDraw(user.mAttendData, kind, world().device().clock.SteadyNow());
    user.Save(false);

    Child(kChangeButton)->SetActive(mayChange);
    // With the change button hidden, the confirm button moves to the middle.
    Child(kConfirmButton)->position.x = mayChange ? kButtonSpread : 0;
    // A reel still running would go on changing the icon and the buttons alongside the new one.
    StopAllRoutines();
    if (isActiveAndEnabled()) StartRoutine(ReelRoutine(kind));
}

engine::Routine StampPopup::ReelRoutine(int drawnKind) {
    // The buttons stay off until the reel has stopped, so the popup cannot be confirmed or changed
    // while it spins.
    EnableButtons(false);
    int shown = 1;
    for (const ReelPace& pace : kReel) {
        for (int frame = 0; frame < pace.frames; ++frame) {
            // Steps through the kinds from 1 and wraps: with three kinds the reel shows 2, 3, 1, 2
            // and so on, since 3 % 3 + 1 is 1.
            shown = shown % Attend_Data::kStampKinds + 1;
            ShowKind(shown);
            co_await engine::Seconds(pace.seconds);
        }
    }
    // The reel's own last frame does not depend on the draw, so the drawn kind is set explicitly
    // at the end.
    ShowKind(drawnKind);
    EnableButtons(true);
}

void StampPopup::ShowKind(int kind) {
    Child<engine::Sprite>("PopupBg/Icon")->SetSprite(StampSprite(kind));
    Child("PopupBg/Icon")->Restart();
    Child<engine::Label>("PopupBg/NameBg/Label")->SetKey(StampNameKey(kind));
}

void StampPopup::EnableButtons(bool enabled) {
    Child("PopupBg/Shine")->SetActive(enabled);
    for (const char* path : {kChangeButton, kConfirmButton}) {
        Child<engine::Collider>(path)->SetEnabled(enabled);
        for (engine::Widget* part : Child(path)->GetComponentsInChildren<engine::Widget>()) {
            part->color = enabled ? kReadyTint : kWaitingTint;
        }
    }
}

void StampPopup::AdButton() { AdManager::instance().AD_Show(RewardVideoType::StampRewardVideo); }

void StampPopup::GetButton() {
    PopupUIWnd::instance().RefreshAttendPopup();
    ClosePopup();
}
