/*
 * Changes values over time on behalf of components. The functions in `tween` wrap a change in an
 * Apply callback and hand it to Tweener::Start, which keeps it in a State shared with the Tween
 * handles. Once a frame, Update advances each state, which waits for its predecessor and its
 * delay, applies its progress and then completes. States that are no longer playing are dropped at
 * the end of the pass, though handles and followers can still read their phase.
 */
#include "engine/anim/Tween.h"

#include "engine/scene/World.h"
#include "engine/ui/Widget.h"

namespace engine {

struct Tween::State {
    enum class Phase { Playing, Completed, Killed };

    Ref<Component> owner;
    float seconds;
    Tweener::Apply apply;
    std::function<void()> onComplete;
    std::shared_ptr<State> previous;
    Ease ease = Ease::OutQuad;
    float delay = 0;
    double elapsed = 0;
    bool snap = false;
    Phase phase = Phase::Playing;
};

namespace {

using Phase = Tween::State::Phase;

// Summed frame times are slightly off, so a tween may start or end this many seconds early rather
// than a whole frame late.
constexpr double kTimeSlack = 1e-4;
constexpr float kOvershoot = 1.70158f;

// Dips to about -0.1 near t = 0.42 before it rises to 1.
float InBack(float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }

/// A fall and three ever lower hops.
float OutBounce(float t) {
    const float x = t * 2.75f;
    // Each piece is a parabola that is 1 where it meets the next, at x = 1, 2 and 2.5, and the
    // last is 1 at x = 2.75, so there are no jumps.
    const auto hop = [x](float middle, float top) { return (x - middle) * (x - middle) + top; };
    return x < 1 ? hop(0, 0) : x < 2 ? hop(1.5f, 0.75f) : x < 2.5f ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

float Snap(float value) { return std::round(value); }
Vec2 Snap(Vec2 value) { return {Snap(value.x), Snap(value.y)}; }
// Lets Field take colours, which snapping leaves alone.
Color Snap(Color value) { return value; }

/// Tweens `field`, which lives as long as `holder`.
template <class Holder, class T>
Tween Field(Component& owner, Holder& holder, T& field, T to, float seconds) {
    auto apply = [holder = Ref<Holder>(&holder), &field, to, from = std::optional<T>()](float t, bool snap) mutable {
        // `field` lies inside the holder, so it mustn't be touched once the holder is gone; false
        // kills the tween.
        if (!holder) return false;
        // Taken at the first step and not at the start, so a tween that was delayed or chained
        // sets off from wherever the field is by then.
        if (!from) from = field;
        // The end is set exactly, free of rounding in Lerp.
        const T value = t == 1 ? to : Lerp(*from, to, t);
        field = snap ? Snap(value) : value;
        return true;
    };
    return owner.world().tweener().Start(owner, seconds, std::move(apply));
}

}  // namespace

float Eased(Ease ease, float t) {
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - rest * rest;
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - rest * rest * rest;
        case Ease::OutQuart:
            return 1 - rest * rest * rest * rest;
        case Ease::InOutSine:
            return (1 - std::cos(Radians(t * 180))) / 2;
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return 1 - InBack(rest);
        case Ease::OutBounce:
            return OutBounce(t);
    }
    return t;
}

// The setters change the state that all copies of the handle share, and return a copy for
// chaining. They need a handle that has a state, unlike `playing` and Kill.
Tween Tween::SetEase(Ease ease) const {
    state_->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    state_->delay = seconds;
    return *this;
}

Tween Tween::SetSnapping() const {
    state_->snap = true;
    return *this;
}

Tween Tween::After(const Tween& previous) const {
    state_->previous = previous.state_;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    state_->onComplete = std::move(callback);
    return *this;
}

// Also false as soon as the owner is gone, even if the tweener hasn't yet marked the state.
bool Tween::playing() const { return state_ && state_->phase == Phase::Playing && state_->owner; }

void Tween::Kill() const {
    // Only marks the state; Update drops it later, and its completion callback isn't run.
    if (playing()) state_->phase = Phase::Killed;
}

Tween Tweener::Start(Component& owner, float seconds, Apply apply) {
    // The braces fill the first three members of State in order, so these have to stay in front.
    return Tween(tweens_.emplace_back(std::make_shared<Tween::State>(Tween::State{&owner, seconds, std::move(apply)})));
}

// Tweens that a callback starts begin in the next frame.
void Tweener::Update() {
    // A callback may add tweens and so move the vector's storage. Indices survive that, and
    // `state` does too, as it lives behind its own pointer.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        Tween::State& state = *tweens_[i];
        if (!world_.Attempt([&] { Advance(state); })) state.phase = Phase::Killed;
    }
    std::erase_if(tweens_, [](const auto& state) { return state->phase != Phase::Playing; });
}

void Tweener::Advance(Tween::State& state) const {
    // A kill passes down a chain, as a predecessor that was killed will never complete.
    if (!state.owner || (state.previous && state.previous->phase == Phase::Killed)) state.phase = Phase::Killed;
    if (state.phase != Phase::Playing) return;
    if (state.previous) {
        // The wait ends here, but time is first counted in the next update.
        if (state.previous->phase == Phase::Completed) state.previous.reset();
        return;
    }
    state.elapsed += static_cast<double>(world_.deltaTime());
    const double running = state.elapsed - static_cast<double>(state.delay);
    // Nothing is applied during the delay, so the starting value isn't taken yet either.
    if (running < -kTimeSlack) return;
    // A tween of 0 seconds always ends at this point, which also keeps the next line from dividing
    // by 0.
    const bool ended = running + kTimeSlack >= static_cast<double>(state.seconds);
    const float progress = ended ? 1 : Eased(state.ease, Clamp01(static_cast<float>(running) / state.seconds));
    if (!state.apply(progress, state.snap)) state.phase = Phase::Killed;
    // The callback may have killed its own tween, which then must not complete.
    if (!ended || state.phase != Phase::Playing) return;
    // Marked before the callback, which therefore finds the tween no longer playing.
    state.phase = Phase::Completed;
    // The owner is checked again because applying the last step may have removed it.
    if (state.onComplete && state.owner) state.onComplete();
}

namespace tween {

Tween Value(Component& owner, float from, float to, float seconds, std::function<void(float)> set) {
    return To(
        owner, [from] { return from; }, std::move(set), to, seconds);
}

Tween To(Component& owner, std::function<float()> get, std::function<void(float)> set, float to, float seconds) {
    return owner.world().tweener().Start(owner, seconds,
                                         [=, from = std::optional<float>()](float t, bool snap) mutable {
                                             if (!from) from = get();
                                             const float value = t == 1 ? to : Lerp(*from, to, t);
                                             set(snap ? Snap(value) : value);
                                             // Unlike Field, this has no holder to check: what
                                             // `get` and `set` use has to last as long as the
                                             // owner.
                                             return true;
                                         });
}

Tween Move(Component& owner, GameObject& object, Vec2 to, float seconds) {
    return Field(owner, object, object.position, to, seconds);
}

Tween MoveX(Component& owner, GameObject& object, float to, float seconds) {
    // Touches only one coordinate, so it can run beside a MoveY on the same object.
    return Field(owner, object, object.position.x, to, seconds);
}

Tween MoveY(Component& owner, GameObject& object, float to, float seconds) {
    return Field(owner, object, object.position.y, to, seconds);
}

Tween Scale(Component& owner, GameObject& object, Vec2 to, float seconds) {
    return Field(owner, object, object.scale, to, seconds);
}

Tween Rotate(Component& owner, GameObject& object, float toDegrees, float seconds) {
    return Field(owner, object, object.rotation, toDegrees, seconds);
}

Tween Fade(Component& owner, GameObject& object, float toAlpha, float seconds) {
    return Field(owner, object, object.alpha, toAlpha, seconds);
}

Tween Tint(Component& owner, Widget& widget, Color to, float seconds) {
    return Field(owner, widget, widget.color, to, seconds);
}

Tween Shake(Component& owner, GameObject& object, float strength, float seconds) {
    auto rattle = [target = Ref<GameObject>(&object), strength](float t, bool) {
        if (!target) return false;
        Random& random = target->world().cosmeticRandom();
        // The reach shrinks to nothing: a strength of 10 gives up to 7.5 either way at t = 0.25,
        // and at t = 1 the offset is back at 0.
        const float reach = strength * (1 - t);
        target->pose.offset.x = random.Range(-reach, reach);
        target->pose.offset.y = random.Range(-reach, reach);
        return true;
    };
    return owner.world().tweener().Start(owner, seconds, rattle).SetEase(Ease::Linear);
}

Tween Wait(Component& owner, float seconds) {
    // Changes nothing and just takes time, for an OnComplete or for another tween to come After
    // it.
    return owner.world().tweener().Start(owner, seconds, [](float, bool) { return true; });
}

}  // namespace tween
}  // namespace engine
