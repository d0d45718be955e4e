/*
 * Keeps up to three sliding switches in line with the player's option flags. A press goes to
 * `MoveButton`, which slides the knob first and, once it arrives, flips the flag, redraws the
 * switch and lets the sound manager check the music. All switches share `bAni`: while it is set,
 * presses and `Refresh` return at once, and `SetOption` clears it.
 */
#include "battle/widgets/OptionSwitch.h"

#include "core/SoundManager.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "player/User.h"

using engine::Color;

namespace {

constexpr float kSlideSeconds = 0.2f;

struct SwitchLook {
    const char* track;
    const char* knob;
    float knobX;
    const char* key;  ///< The state word, in the player's language.
    float textX;
    Color textColor;
    engine::TextLook::Outline outline;
};

// The word stands on the side that the knob leaves free: knob at 40 and text at -20 here, mirrored
// in `kOff`.
constexpr SwitchLook kOn{"btn_on_bottom",
                         "btn_on",
                         40,
                         "UI_SettingPopup_Switch_On",
                         -20,
                         Color::Bytes(146, 84, 4),
                         {2, Color::Bytes(240, 249, 101)}};
constexpr SwitchLook kOff{"btn_off_bottom",        "btn_off", -40, "UI_SettingPopup_Switch_Off", 20,
                          Color::Bytes(54, 34, 9), {}};

const SwitchLook& LookOf(bool on) { return on ? kOn : kOff; }

}  // namespace

// `n` is both the row here and the index of the flag in `bOption`. A number above 2 throws.
void OptionSwitches::Bind(const engine::Component& popup, int n, std::string_view path) {
    Row& row = mRows.at(n);
    const std::string prefix = std::string(path) + "/";
    popup.Bind(row.mOptionNameLabel, prefix + "bg_letter/optionName");
    popup.Bind(row.mOptionButtonBack, prefix + "OptionBtnBack");
    popup.Bind(row.mOptionStateLabel, prefix + "OptionBtnBack/OptionStateLabel");
    popup.Bind(row.mOptionButton, prefix + "OptionBtnBack/OptionBtn");
}

void OptionSwitches::Refresh() {
    if (bAni) return;  // The slide draws its own end, and the other switches cannot have changed meanwhile.
    for (int n = 0; n < std::ssize(mRows); ++n) {
        // A popup may bind fewer than three rows, and those it left out have no widgets to draw.
        if (!mRows[n].mOptionButton) continue;
        const bool on = User::instance().bOption[n];
        SetOption(n, on);
        // `SetOption` leaves the knob where it is, since a slide has already brought it there. A
        // plain redraw must place it here.
        mRows[n].mOptionButton->object().position.x = LookOf(on).knobX;
    }
}

void OptionSwitches::SetOption(int n, bool bOn) {
    const Row& row = mRows.at(n);
    const SwitchLook& look = LookOf(bOn);
    row.mOptionButtonBack->SetSprite(look.track);
    row.mOptionButton->SetSprite(look.knob);
    row.mOptionStateLabel->SetKey(look.key);
    row.mOptionStateLabel->color = look.textColor;
    row.mOptionStateLabel->look.outline = look.outline;
    row.mOptionStateLabel->object().position.x = look.textX;
    bAni = false;
}

void OptionSwitches::MoveButton(int n) {
    if (bAni) return;
    engine::Sprite& knob = *mRows.at(n).mOptionButton;
    // The goal is fixed at the press and carried into the callback, so the end of the slide stores
    // just the state that the knob moved to.
    const bool on = !User::instance().bOption[n];
    bAni = true;
    engine::tween::MoveX(knob, knob.object(), LookOf(on).knobX, kSlideSeconds).OnComplete([this, n, on] {
        User::instance().bOption[n] = on;
        SetOption(n, on);
        SoundManager::instance().CheckBgmMute();
    });
}
