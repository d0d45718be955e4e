/*
 * Turns a monster's record into a `FaceLook` and draws that look on the card. `Show` sets the
 * parts that every look has, then `ShowFooter` arranges the portrait, level and health bar by
 * which optional values are present. Cards can be shown again with another look, so each call also
 * undoes what the previous one set.
 */
#include "collection/info/MonsterFace.h"

#include <algorithm>

#include "battle/widgets/EvolutionStar.h"
#include "player/ConstUtil.h"
#include "player/records/Monster_InvenData.h"

using namespace engine;

namespace {

constexpr Color kUnknownStar{0.3f, 0.3f, 0.3f};
// The level shares the footer with the health bar, or has it to itself.
constexpr float kLevelAboveBarY = -36;
constexpr float kLevelAloneY = -44;
constexpr float kLevelAboveBarSize = 21;
constexpr float kLevelAloneSize = 27;
// A footer hides the bottom of the portrait's square, so the portrait moves up and loses some of its top instead.
constexpr float kPortraitSize = 132;
constexpr float kPortraitLift = 16;

// The limits belong to the lower colour: exactly 0.5 is orange and exactly 0.25 is red.
const char* GaugeSprite(float hpShare) {
    if (hpShare > 0.5f) return "gauge_green";
    return hpShare > 0.25f ? "gauge_orange" : "gauge_red";
}

}  // namespace

// The casts keep the fraction that integer division would drop. A maximum of 0 gives 0, and 150 of
// 100 is clamped to 1.
float HpShare(int hp, int maxHp) { return maxHp > 0 ? Clamp01(static_cast<float>(hp) / static_cast<float>(maxHp)) : 0; }

FaceLook FaceOf(const Monster_InvenData& monster) {
    return {.icon = ConstUtil::GetMonsterIconSprite(monster.Id),
            .star = ConstUtil::GetEvolutionPhase(monster.Id),
            .transcendence = monster.TranscendenceLv,
            .level = monster.Lv,
            .hpShare = HpShare(monster.Hp, monster.MaxHp)};
}

// The two values are removed, not set to zero, because `ShowFooter` hides what is absent but would
// draw a 0.
FaceLook PortraitOf(const Monster_InvenData& monster) {
    FaceLook portrait = FaceOf(monster);
    portrait.level.reset();
    portrait.hpShare.reset();
    return portrait;
}

void MonsterFace::Load(const Attributes&) {
    Bind(mBackdrop, "Backdrop");
    Bind(mIcon, "IconImg");
    Bind(mFrame, "Frame");
    Bind(mStar, "Star");
    Bind(mLevel, "Level_Label");
    Bind(mTranscendence, "TranscendenceLabel");
    Bind(mHpBack, "HpBack");
    Bind(mHpFill, "HpBack/HpFill");
}

void MonsterFace::Show(const FaceLook& look) {
    object().alpha = 1;
    mBackdrop->SetActive(look.silhouette);
    mIcon->SetSprite(look.icon);
    mIcon->color = look.silhouette ? kBlack : kWhite;
    ShowEvolutionStar(*mStar, look.star);
    mStar->color = look.silhouette ? kUnknownStar : kWhite;
    ShowTranscendence(*mTranscendence, look.transcendence);
    ShowFooter(look);
}

void MonsterFace::ShowFooter(const FaceLook& look) {
    mFrame->SetSprite(look.level ? "card_front" : "card_frame");
    // With a level the portrait is 132 - 16 = 116 high and sits 8 higher. The texture is cut to
    // the same share, 116/132, so the picture is not squashed. Without a level the lift is 0,
    // which restores the full square.
    const float lift = look.level ? kPortraitLift : 0;
    mIcon->object().position.y = lift / 2;
    mIcon->SetHeight(kPortraitSize - lift);
    mIcon->uvRect.max.y = 1 - lift / kPortraitSize;

    mLevel->SetActive(look.level.has_value());
    if (look.level) {
        mLevel->SetText(LevelText(*look.level));
        mLevel->color.a = 1;
        mLevel->object().position.y = look.hpShare ? kLevelAboveBarY : kLevelAloneY;
        mLevel->style.fontSize = look.hpShare ? kLevelAboveBarSize : kLevelAloneSize;
    }
    mHpBack->SetActive(look.hpShare.has_value());
    if (look.hpShare) {
        mHpFill->SetSprite(GaugeSprite(*look.hpShare));
        mHpFill->fillAmount = *look.hpShare;
    }
}

// `alpha` is the amount to take off, not the target: two calls with 0.3 bring a fresh card to 0.4.
// It stops at 0.
void MonsterFace::FadeBy(float alpha) { object().alpha = std::max(object().alpha - alpha, 0.0f); }

float MonsterFace::opacity() const { return object().alpha; }
