#pragma once

#include <optional>
#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

struct Monster_InvenData;

/// What a card shows; an egg or an item is a face with little more than an icon.
struct FaceLook {
    std::string icon;
    int star = 0;  ///< The evolution phase.
    int transcendence = 0;
    std::optional<int> level;
    std::optional<float> hpShare;
    bool silhouette = false;
};

FaceLook FaceOf(const Monster_InvenData& monster);
/// The face without level and health, for panels that give those a place of their own.
FaceLook PortraitOf(const Monster_InvenData& monster);
float HpShare(int hp, int maxHp);

/// The card with a monster's portrait, level, star and health, on every cell and team slot.
class MonsterFace : public engine::Component {
public:
    /// The edge of the card at a scale of 1.
    static constexpr float kSize = 150;

    void Show(const FaceLook& look);
    void Show(const Monster_InvenData& monster) { Show(FaceOf(monster)); }
    /// Fades the whole card, frame and marks included, until the next `Show`.
    void FadeBy(float alpha);
    float opacity() const;

    void Load(const engine::Attributes&) override;

private:
    void ShowFooter(const FaceLook& look);

    engine::Ref<engine::GameObject> mBackdrop;
    engine::Ref<engine::Sprite> mIcon;
    engine::Ref<engine::Sprite> mFrame;
    engine::Ref<engine::Sprite> mStar;
    engine::Ref<engine::Label> mLevel;
    engine::Ref<engine::Label> mTranscendence;
    engine::Ref<engine::GameObject> mHpBack;
    engine::Ref<engine::Sprite> mHpFill;
};
