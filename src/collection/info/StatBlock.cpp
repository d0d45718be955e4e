/*
 * Turns figures into text and spreads them over the rows that a scene has placed. Each StatRow
 * reads from its attributes which figure it stands for, and takes its icon, caption and colour
 * from one table when it awakes. StatBlock asks a callback for the text of each row below its
 * object, so the same rows can serve a single monster or a whole team.
 */
#include "collection/info/StatBlock.h"

#include <fmt/format.h>

#include <array>

#include "engine/scene/Attributes.h"
#include "engine/ui/Sprite.h"
#include "player/ConstUtil.h"
#include "player/records/Monster_InvenData.h"

using namespace engine;

namespace {

constexpr Color kHealth = Color::Hex(0x773807);
constexpr Color kAttack = Color::Hex(0xf85b4e);
constexpr Color kDefence = Color::Hex(0x1490c4);
constexpr Color kCritical = Color::Hex(0x5b66ff);

struct StatStyle {
    const char* captionKey;
    const char* icon;
    Color color;
};

/// In the order of `Stat`.
constexpr std::array<StatStyle, 10> kStyles{{
    {"UI_Info_Stat_HP", "icon_hp", kHealth},
    {"UI_Info_Stat_HP", "icon_hp", kHealth},
    {"UI_Info_Stat_TouchAttack", "icon_touch", kAttack},
    {"UI_Info_Stat_SlideAttack", "icon_slide", kAttack},
    {"UI_Info_Stat_ShakeAttack", "icon_shake", kAttack},
    {"UI_Info_Stat_TouchDefense", "icon_defence", kDefence},
    {"UI_Info_Stat_SlideDefense", "icon_defence", kDefence},
    {"UI_Info_Stat_ShakeDefense", "icon_defence", kDefence},
    {"UI_Info_Stat_CriticalChance", "icon_critical", kCritical},
    {"UI_Info_Stat_CriticalDamage", "icon_attack", kCritical},
}};

}  // namespace

std::string StatText(const Monster_InvenData& monster, Stat stat) {
    using ConstUtil::NumberText;
    // clang-format off
    switch (stat) {
        // The only figure of two numbers: 80 left of 120 reads "80 / 120".
        case Stat::Hp:              return fmt::format("{} / {}", monster.Hp, monster.MaxHp);
        case Stat::MaxHp:           return NumberText(monster.MaxHp);
        case Stat::Touch:           return NumberText(monster.TouchPower);
        case Stat::Slide:           return NumberText(monster.SwipePower);
        case Stat::Shake:           return NumberText(monster.ShakePower);
        case Stat::TouchDefense:    return NumberText(monster.TouchDefense);
        case Stat::SlideDefense:    return NumberText(monster.SwipeDefense);
        case Stat::ShakeDefense:    return NumberText(monster.ShakeDefense);
        // Both critical values are held as fractions and shown times 100, so a chance of 0.25
        // becomes 25.
        case Stat::Critical:        return NumberText(monster.CriChance * 100);
        case Stat::CriticalDamage:  return NumberText(monster.CriDamage * 100);
    }
    // clang-format on
    return {};
}

void StatRow::Load(const Attributes& attributes) {
    // The names follow the order of Stat, as kStyles does. A new figure needs an entry in both and
    // a case in StatText.
    attributes.ReadEnum("stat", mStat,
                        {"Hp", "MaxHp", "Touch", "Slide", "Shake", "TouchDefense", "SlideDefense", "ShakeDefense",
                         "Critical", "CriticalDamage"});
    attributes.Read("value", mValue);
}

// Relies on Load having run: mStat picks the style and mValue has to be bound before it is
// coloured.
void StatRow::Awake() {
    // The enum's value is the index, so a figure added to Stat without a style throws here instead
    // of reading past the table.
    const StatStyle& style = kStyles.at(static_cast<std::size_t>(mStat));
    Child<Sprite>("Icon")->SetSprite(style.icon);
    Child<Label>("StatName")->SetKey(style.captionKey);
    mValue->color = style.color;
}

void StatBlock::Show(const Monster_InvenData& monster) const {
    Show([&](Stat stat) { return StatText(monster, stat); });
}

void StatBlock::Show(const std::function<std::string(Stat)>& textOf) const {
    for (const StatRow* row : object().GetComponentsInChildren<StatRow>()) row->SetValue(textOf(row->stat()));
}
