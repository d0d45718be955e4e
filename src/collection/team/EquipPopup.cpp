/*
 * Shows the player's current team slot by slot and steps through the teams. ShowPopup and StepTeam
 * both settle currentTeamIndex first and then call RefreshUI, which brings the boxes, EquipManager
 * and the team's info popup into line with it.
 */
#include "collection/team/EquipPopup.h"

#include <fmt/format.h>

#include "collection/CollectionHost.h"
#include "collection/team/EquipManager.h"
#include "player/User.h"
#include "services/GameServiceMgr.h"
#include "services/games/GameServiceIds.h"

using namespace engine;

void EquipPopup::Declare(Handlers<EquipPopup>& handlers) {
    handlers.Add("LeftButton", &EquipPopup::LeftButton);
    handlers.Add("RightButton", &EquipPopup::RightButton);
}

void EquipPopup::CreateUIObj() {
    if (!BeginSetUp()) return;
    Bind(mTeamNumber, "TeamLetter/TeamNum/Value");
    for (int slot = 0; slot < kTeamSize; ++slot) Bind(mBoxes[slot], fmt::format("Grid/EquipBox ({})", slot));
}

void EquipPopup::ShowPopup() {
    CreateUIObj();
    currentTeamIndex = User::instance().GetCurrentTeam();
    UIPopup::ShowPopup();
    RefreshUI();
    GameServiceMgr::Instance()->Achievement(GameServiceIds::achievement_3, GameServiceIds::kComplete);
}

void EquipPopup::RefreshUI() {
    mTeamNumber->SetText(fmt::format("{}/{}", currentTeamIndex + 1, kTeamCount));
    // EquipManager writes to the team named here, so it has to follow the one on show before a box
    // is clicked.
    EquipManager::instance().currentTeamNum = currentTeamIndex;
    const TeamData& team = User::instance().mTeamList.at(currentTeamIndex);
    for (int slot = 0; slot < kTeamSize; ++slot) mBoxes[slot]->SetBox(slot, team.equipList[slot]);
    CollectionHost::current().ShowPartyInfoPopup(currentTeamIndex);
}

void EquipPopup::StepTeam(int step) {
    // Adding kTeamCount keeps the remainder from going negative: with 5 teams, a step of -1 from
    // index 0 gives 4 % 5 = 4.
    currentTeamIndex = (currentTeamIndex + step + kTeamCount) % kTeamCount;
    User::instance().SetCurrentTeam(currentTeamIndex);
    RefreshUI();
}
