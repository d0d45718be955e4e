/*
 * Draws an effect straight from the clock, without moving particles from frame to frame. Play
 * fixes the start time and a seed; from these, AgeOf finds each particle's age and round, and
 * DrawParticle derives its place, turn, size and colour. Birthplaces, needed only for a trail, are
 * the one thing that Update keeps for single particles.
 */
#include "engine/anim/Particles.h"

#include "engine/draw/Canvas.h"
#include "engine/scene/Attributes.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr int kMostParticles = 500;

// Takes a list that isn't empty and spreads it evenly over t from 0 to 1: for 1, 1, 0 at t = 0.75,
// `at` is 1.5, halfway from the second value to the third, which gives 0.5.
float ValueOverLife(const std::vector<float>& values, float t) {
    const float at = t * static_cast<float>(values.size() - 1);
    const auto index = static_cast<std::size_t>(at);
    return index + 1 < values.size() ? Lerp(values[index], values[index + 1], at - std::floor(at)) : values.back();
}

/// The numbers of one particle, the same whenever they are drawn again.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}
    // Keeps the top 24 bits, which a float holds exactly, so the result is from 0 to just below 1.
    float Fraction() { return static_cast<float>((state_ = MixBits(state_ + 1)) >> 40) / (1 << 24); }
    float In(Vec2 range) { return Lerp(range.x, range.y, Fraction()); }

private:
    std::uint64_t state_;
};

}  // namespace

void Particles::Play(float seconds) {
    playing_ = true;
    start_ = world().exactTime() - static_cast<double>(seconds);
    seed_ = MixBits(static_cast<std::uint64_t>(world().cosmeticRandom().Range(0, 1 << 30)));
    // Each particle needs a place from the start, as Draw looks one up for it before knowing
    // whether it is born.
    if (trail_) birthplaces_.assign(static_cast<std::size_t>(count_), object().worldPosition());
}

// Without a loop, the effect is over once the last particle born has passed the longest life that
// any can draw.
bool Particles::playing() const { return playing_ && (loop_ || AgeOf(count_ - 1).first < life_.y); }

void Particles::Load(const Attributes& attributes) {
    attributes.Read("color", color);
    picture_ = world().resources().FindPicture(attributes.Get<std::string>("sprite"));
    if (!picture_) attributes.Fail("the particles' sprite is missing");
    attributes.Read("additive", additive_);
    attributes.Read("count", count_);
    attributes.Read("delay", delay_);
    attributes.Read("duration", duration_);
    attributes.Read("loop", loop_);
    attributes.Read("life", life_);
    width_ = attributes.Get("size", Vec2{picture_->size.x, picture_->size.x});
    attributes.Read("area", area_);
    attributes.Read("radius", radius_);
    attributes.Read("angle", angle_);
    attributes.Read("even", even_);
    attributes.Read("speed", speed_);
    attributes.Read("drag", drag_);
    attributes.Read("gravity", gravity_);
    attributes.Read("rotation", rotation_);
    attributes.Read("spin", spin_);
    attributes.Read("align", align_);
    attributes.Read("scales", scales_);
    // Falls back on `scales_`, so it has to be read after it.
    scalesY_ = attributes.Get("scalesY", scales_);
    attributes.Read("alphas", alphas_);
    attributes.Read("colors", colors_);
    attributes.Read("trail", trail_);
    if (count_ < 1 || count_ > kMostParticles || life_.x <= 0 || life_.y < life_.x) {
        attributes.Fail("particles need a count from 1 to 500 and a life above 0");
    }
    if (scales_.empty() || scalesY_.empty() || alphas_.empty() || colors_.empty()) attributes.Fail("a list is empty");
    // A particle's last life is thus over before its next birth. It also keeps the duration above
    // 0, by which AgeOf divides in a loop.
    if (loop_) duration_ = std::max(duration_, life_.y);
}

std::pair<float, int> Particles::AgeOf(int index) const {
    // Four particles over 2 seconds are born at 0, 0.5, 1 and 1.5, after the delay.
    const float birth = delay_ + duration_ * static_cast<float>(index) / static_cast<float>(count_);
    const double age = world().exactTime() - start_ - static_cast<double>(birth);
    // In a loop of 2 seconds, 5 seconds after the first birth is round 2 at age 1. Before the
    // birth the round stays 0 and the age negative.
    const int round = loop_ && age > 0 ? static_cast<int>(age / static_cast<double>(duration_)) : 0;
    return {static_cast<float>(age - round * static_cast<double>(duration_)), round};
}

void Particles::Update() {
    if (!trail_) return Component::Update();
    const Vec2 here = object().worldPosition();
    for (int index = 0; index < std::ssize(birthplaces_); ++index) {
        // Unborn particles have negative ages and so follow the object too. A place stays put once
        // its particle is older than a frame, and is renewed when a loop brings the age back to 0.
        if (AgeOf(index).first <= world().deltaTime()) birthplaces_[static_cast<std::size_t>(index)] = here;
    }
}

void Particles::Draw(Canvas& canvas) {
    if (!picture_ || !playing()) return;
    canvas.Use(*picture_, width_.y * std::ranges::max(scales_) / picture_->size.x, additive_);
    Transform space = canvas.transform;
    for (int index = 0; index < count_; ++index) {
        if (trail_) space.origin = birthplaces_[static_cast<std::size_t>(index)];
        DrawParticle(canvas, space, index);
    }
}

void Particles::DrawParticle(Canvas& canvas, const Transform& space, int index) const {
    const auto [age, round] = AgeOf(index);
    // The index is below kMostParticles, so no two pairs of round and index give the same number:
    // round 2, index 7 is 1007. The draws below depend on their order, so adding or moving one
    // changes the numbers of those after it.
    Dice dice(seed_ ^ MixBits(static_cast<std::uint64_t>(round) * kMostParticles + static_cast<std::uint64_t>(index)));
    const float t = age / dice.In(life_);
    if (t < 0 || t >= 1) return;

    const float share = static_cast<float>(index) / static_cast<float>(count_);
    const float angle = even_ ? Lerp(angle_.x, angle_.y, share) : dice.In(angle_);
    const Vec2 direction{std::cos(Radians(angle)), std::sin(Radians(angle))};
    // The distance covered at a speed of 1 that drag slows exponentially. It nears 1 / drag: with
    // a drag of 2, a speed of 10 gets no further than 5.
    const float glide = drag_ > 0 ? (1 - std::exp(-drag_ * age)) / drag_ : age;
    Vec2 position = gravity_ * (age * age / 2) + direction * dice.In(radius_);
    position += direction * (dice.In(speed_) * glide);
    position.x += area_.x * (dice.Fraction() - 0.5f);
    position.y += area_.y * (dice.Fraction() - 0.5f);
    float rotation = dice.In(rotation_) + (align_ ? angle : 0);
    rotation += dice.In(spin_) * age;

    canvas.transform =
        space * Transform::Of(position, rotation, {ValueOverLife(scales_, t), ValueOverLife(scalesY_, t)});
    const Color tint = color * colors_[static_cast<std::size_t>(index) % colors_.size()];
    // The drawn width sets the scale of both sides: a 64 by 32 picture at width 16 becomes 16 by
    // 8.
    canvas.Quad(Rect::Around({}, picture_->size * (dice.In(width_) / picture_->size.x)), kWholePicture,
                tint.WithAlpha(tint.a * ValueOverLife(alphas_, t)));
}

}  // namespace engine
