#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// One row of the result popup: an icon and a number that counts up.
class ResultItem : public engine::Component {
public:
    /// The row shows 0 until it is told to count.
    void SetItem(std::string_view iconSpr, int value, engine::Vec2 vSize);
    /// A hundredth of a second for each unit, and two seconds at most.
    float CountSeconds() const;
    void StartAni(float fAniTime);
    /// Doubles the row's value, and counts on from the number that it shows.
    void Start2xAni(float fAniTime);
    void UpdateValue();

private:
    void CountFrom(int first, float seconds);

    engine::Ref<engine::GameObject> mGo;
    engine::Ref<engine::Sprite> mIcon;
    engine::Ref<engine::Label> mValueLabel;
    engine::Tween mCount;
    int tempValue = 0;    ///< Where the count ends.
    int resultValue = 0;  ///< Where it is.
};
