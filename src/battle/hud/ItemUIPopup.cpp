/*
 * Binds three counters on first use and rewrites them from GameManager's totals whenever RefreshUI
 * is called.
 */
#include "battle/hud/ItemUIPopup.h"

#include "battle/run/GameManager.h"
#include "engine/ui/Label.h"

void ItemUIPopup::CreateUIObj() {
    if (!BeginSetUp()) return;
    Bind(mBack, "back");
    // These names and the counts in RefreshUI follow the order of the Counter enum; reordering one
    // alone would show a total beside the wrong icon.
    const std::array<std::string, kCounters> icons{"back/EggIcon", "back/MonsterIcon", "back/BoxIcon"};
    for (int i = 0; i < kCounters; ++i) {
        Bind(mIcon[i], icons[i]);
        Bind(valueLabel[i], icons[i] + "/value");
    }
    Bind(mFindItemLabel, "FindItemLabel");
    mFindItemLabel->SetKey("UI_Public_FindItem");
}

void ItemUIPopup::RefreshUI() {
    CreateUIObj();
    const GameManager& run = GameManager::instance();
    const std::array counts{run.mGetEggCount, run.mGetMonsterCount, run.mGetItemCount};
    for (int i = 0; i < kCounters; ++i) valueLabel[i]->SetText("x" + std::to_string(counts[i]));
}
