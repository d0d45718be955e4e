#pragma once

#include "core/ui/UIPopup.h"

namespace engine {
class Label;
class Panel;
class Sprite;
}  // namespace engine

/// The gauge's layouts: hit points alone, or with the name and the time to the next attack.
enum class HpUIType { Main, Battle };

/// The gauges of a wild monster, or of the egg being hatched.
class HpUIPopup : public UIPopup {
public:
    void CreateUIObj() override;
    void SetUI(HpUIType type);
    /// Any number but 0, 1 and 2 changes nothing.
    void SetStar(int starNum);
    void SetName(int monsterId);
    /// The bar follows over the next frames.
    void FillHpBar(float currentHp, float MaxHp);
    /// Sets the bar at once.
    void RefreshHp(float currentHp, float MaxHp);
    /// The gauge drains as the attack comes nearer.
    void FillAttackBar(float currentGauge, float MaxGauge);
    void ShowRageEffect(bool bShow);

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Panel> mHpPanel;
    engine::Ref<engine::Panel> mAttackPanel;
    engine::Ref<engine::Sprite> mHpBg;
    engine::Ref<engine::Label> mHpText;
    engine::Ref<engine::GameObject> mHpFire;
    engine::Ref<engine::Sprite> mStar;
    engine::Ref<engine::GameObject> mGaugeNameBack;
    engine::Ref<engine::Label> mMonsterNameLabel;
    float tempHP = 1;
    float tempMaxHp = 1;
};
