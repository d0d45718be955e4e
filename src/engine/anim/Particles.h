#pragma once

#include <vector>

#include "engine/ui/Widget.h"

namespace engine {

struct Picture;

/// Copies of one picture that fly, turn, grow and fade. It starts anew whenever its object is shown. Each particle
/// is worked out from its age when it is drawn, so an effect costs the game's logic nothing.
///
/// Attributes ("a b" is a range that each particle draws from; one number is both ends):
///   sprite, additive, count; delay and duration (the births are spread over it; 0 is a burst); loop (each particle is
///   born again after the longest life); life "a b"; size "a b" (width); area "w h" and radius "a b" (where they
///   start); angle "a b" (direction; 90 is up); even (directions evenly spaced); speed "a b"; drag; gravity "x y";
///   rotation "a b"; spin "a b"; align (points the picture's right side along its direction);
///   scales, scalesY and alphas (evenly spaced values over a life); colors (each particle takes one); color;
///   trail (particles stay where the object was at their birth).
class Particles : public Widget {
public:
    /// Starts as if it had been running for `seconds` already.
    void Play(float seconds = 0);
    void Stop() { playing_ = false; }
    /// Whether any particle is alive or still to come.
    bool playing() const;

    void Load(const Attributes& attributes) override;
    void OnEnable() override { Play(); }
    void Update() override;
    void Draw(Canvas& canvas) override;

private:
    /// How long ago particle `index` was born (negative before its first birth), and for which time.
    std::pair<float, int> AgeOf(int index) const;
    void DrawParticle(Canvas& canvas, const Transform& space, int index) const;

    const Picture* picture_ = nullptr;
    int count_ = 1;
    float delay_ = 0;
    float duration_ = 0;
    float drag_ = 0;
    Vec2 life_{0.5f, 0.5f};
    Vec2 width_;
    Vec2 area_;
    Vec2 radius_;
    Vec2 angle_{0, 360};
    Vec2 speed_;
    Vec2 gravity_;
    Vec2 rotation_;
    Vec2 spin_;
    std::vector<float> scales_{1};
    std::vector<float> scalesY_;
    std::vector<float> alphas_{1, 1, 0};
    std::vector<Color> colors_{kWhite};
    bool additive_ = false;
    bool loop_ = false;
    bool even_ = false;
    bool align_ = false;
    bool trail_ = false;

    bool playing_ = false;
    double start_ = 0;
    std::uint64_t seed_ = 0;
    std::vector<Vec2> birthplaces_;
};

}  // namespace engine
