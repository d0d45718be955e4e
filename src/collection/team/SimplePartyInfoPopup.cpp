/*
 * Shows the current team's figures with the change that a candidate would bring. The candidate and
 * the slot have to be in EquipManager before ShowPopup, which reads them from there.
 */
#include "collection/team/SimplePartyInfoPopup.h"

#include "collection/team/EquipManager.h"
#include "collection/team/TeamStats.h"

void SimplePartyInfoPopup::CreateUIObj() {
    if (!BeginSetUp()) return;
    Bind(mStats, "StatInfo");
}

void SimplePartyInfoPopup::ShowPopup() {
    CreateUIObj();
    StatInit();
    UIPopup::ShowPopup();
}

void SimplePartyInfoPopup::StatInit() {
    const EquipManager& edit = EquipManager::instance();
    mStats->Show([&](Stat stat) { return TeamStatPreviewText(stat, edit.currentInvenId, edit.currentEquipId); });
}
