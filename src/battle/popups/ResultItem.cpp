/*
 * Draws one result row and animates its number from resultValue towards tempValue. SetItem must
 * come first, as it binds the label that each step of the count writes to.
 */
#include "battle/popups/ResultItem.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "player/ConstUtil.h"
#include "player/Counter.h"

namespace {

constexpr float kSecondsPerUnit = 0.01f;
constexpr float kLongestCount = 2;

}  // namespace

void ResultItem::SetItem(std::string_view iconSpr, int value, engine::Vec2 vSize) {
    if (!mGo) {
        mGo = &object();
        Bind(mIcon, "Icon");
        Bind(mValueLabel, "bg_letter/value");
    }
    mIcon->SetSprite(iconSpr);
    mIcon->SetSize(vSize);
    tempValue = value;
    resultValue = 0;
    UpdateValue();
}

float ResultItem::CountSeconds() const {
    // A value of 50 takes half a second, 200 or more takes two seconds, and 0 takes none.
    return std::min(static_cast<float>(tempValue) * kSecondsPerUnit, kLongestCount);
}

void ResultItem::StartAni(float fAniTime) { CountFrom(0, fAniTime); }

void ResultItem::Start2xAni(float fAniTime) {
    // The sum saturates, so a huge value stops at the limit instead of overflowing.
    tempValue = SaturatingAdd(tempValue, tempValue);
    CountFrom(resultValue, fAniTime);
}

void ResultItem::CountFrom(int first, float seconds) {
    mCount.Kill();  // An ad can end while the first count still runs.
    mCount = engine::tween::Value(*this, 0, 1, seconds, [this, first](float progress) {
        // Interpolating in double keeps large amounts exact, where a float loses whole units above
        // 16,777,216. The cast drops the fraction.
        resultValue = static_cast<int>(engine::Lerp<double>(first, tempValue, progress));
        UpdateValue();
    });
}

void ResultItem::UpdateValue() { mValueLabel->SetText(ConstUtil::GetThousandCommaText(resultValue)); }
