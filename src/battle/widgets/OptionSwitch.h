#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// The sliding switches of a popup, each a "Prefabs/OptionRow", that flip the player's option flags.
class OptionSwitches {
public:
    /// Takes the row at `path` below `popup` as the switch of the option `n`.
    void Bind(const engine::Component& popup, int n, std::string_view path);
    engine::Label& NameLabel(int n) const { return *mRows.at(n).mOptionNameLabel; }

    /// Draws every switch, knob included, as its flag says.
    void Refresh();
    /// Draws the track and text of one switch, and frees the switches for the next press.
    void SetOption(int n, bool bOn);
    /// Slides the knob and then flips the flag. Ignored while any knob slides.
    void MoveButton(int n);

    bool bAni = false;

private:
    struct Row {
        engine::Ref<engine::Sprite> mOptionButtonBack;
        engine::Ref<engine::Sprite> mOptionButton;
        engine::Ref<engine::Label> mOptionNameLabel;
        engine::Ref<engine::Label> mOptionStateLabel;
    };

    std::array<Row, 3> mRows;
};
