#pragma once

#include <functional>
#include <string_view>

#include "playtest/Driver.h"

namespace playtest {

/// A button did not turn up, so the errand has to start again from the town.
struct Lost : Failure {
    using Failure::Failure;
};

/// The automatic player's hands: they move four times a second and deal with whatever pops up.
///
/// They look only at active objects, and only when they are about to move, which is what keeps long games fast.
class Hands {
public:
    using Wanted = std::function<bool(engine::GameObject&)>;
    static constexpr int kMovesPerSecond = 4;

    explicit Hands(Driver& driver) : mDriver(driver), mEarlierFrames(-driver.world().frameCount()) {}

    Driver& driver() const { return mDriver; }
    /// The time played with these hands, without the time away.
    double seconds() const { return double(mEarlierFrames + mDriver.world().frameCount()) / engine::kStepsPerSecond; }
    /// Closes the game and starts it again later, with the labels unchecked from then on for speed.
    void Quit(double secondsAway);
    /// Runs frames until the next move is due.
    void Rest();

    /// The first active object with a collider whose path ends so; null when there is none.
    engine::GameObject* Find(std::string_view pathEnd) const;
    bool CanTouch(std::string_view pathEnd) const;
    /// Taps it if nothing is in the way.
    bool TryTap(std::string_view pathEnd);
    /// Answers one tutorial page, reward, message or wheel; false when there is none.
    bool ClearPopup();

    /// Waits for the button, clearing popups meanwhile, and taps it.
    void Press(std::string_view pathEnd);
    /// The same for an entry of the scrolling list below the object `list`.
    void PressInList(std::string_view list, const Wanted& wanted);
    /// Clears popups until `done` holds with none left.
    void Await(std::string_view what, const std::function<bool()>& done);

private:
    bool TryTap(engine::GameObject* object);
    bool Reaches(const engine::GameObject* object) const;

    Driver& mDriver;
    long mEarlierFrames;
    int mLastMove = 0;
};

/// Where the object's collider is on the screen.
engine::Rect AreaOf(const engine::GameObject& object);

}  // namespace playtest
