#pragma once

#include <functional>
#include <string>

#include "engine/ui/Label.h"

struct Monster_InvenData;

/// A figure of a monster or a team. `Hp` is what is left, beside the maximum where there is one.
enum class Stat { Hp, MaxHp, Touch, Slide, Shake, TouchDefense, SlideDefense, ShakeDefense, Critical, CriticalDamage };

std::string StatText(const Monster_InvenData& monster, Stat stat);

/// One figure with its icon and caption, in the colour of its kind.
///
/// Attributes: stat (a name of `Stat`), value (the path of the figure's label).
class StatRow : public engine::Component {
public:
    Stat stat() const { return mStat; }
    void SetValue(const std::string& text) const { mValue->SetText(text); }

    void Load(const engine::Attributes& attributes) override;
    void Awake() override;

private:
    Stat mStat = Stat::Hp;
    engine::Ref<engine::Label> mValue;
};

/// Fills every `StatRow` below its object, so that each screen's scene chooses its own figures.
class StatBlock : public engine::Component {
public:
    void Show(const Monster_InvenData& monster) const;
    void Show(const std::function<std::string(Stat)>& textOf) const;
};
