/*
 * Routes calls for team slot `n` to that slot's TeamBox. GetTeamBox sets up the cards on first
 * use, so callers need not do it first, and ShowPopup refills them from the current team.
 */
#include "battle/hud/TeamUIPopup.h"

#include <fmt/format.h>

#include "player/ConstUtil.h"
#include "player/User.h"

void TeamUIPopup::CreateUIObj() {
    if (!BeginSetUp()) return;
    for (int n = 0; n < kTeamSize; ++n) {
        Bind(mTeamBoxArray[n], fmt::format("Grid/TeamBox ({})", n));
        mTeamBoxArray[n]->CreateUIObj();
    }
}

void TeamUIPopup::ShowPopup() {
    UIPopup::ShowPopup();
    ShowTeamUI();
}

void TeamUIPopup::ShowTeamUI() {
    for (int n = 0; n < kTeamSize; ++n) GetTeamBox(n).TeamSetting(ConstUtil::GetTeamInvenId(n));
}

TeamBox& TeamUIPopup::GetTeamBox(int n) {
    CreateUIObj();
    // at() throws for a slot outside 0 to kTeamSize - 1.
    return *mTeamBoxArray.at(n);
}

void TeamUIPopup::FillHpBar(int n, int currentHp, int maxHp) {
    GetTeamBox(n).UpdateHpBar(static_cast<float>(currentHp), static_cast<float>(maxHp));
}

void TeamUIPopup::FillSkillCollGauge(int n, float currentCool, float cool) {
    GetTeamBox(n).UpdateSkillColl(currentCool, cool);
}

void TeamUIPopup::Hit(int n, int damage, DamageType eDamageType) { GetTeamBox(n).HitBox(damage, eDamageType); }

void TeamUIPopup::Blind(int n, bool bShow) { GetTeamBox(n).ShowBlindBox(bShow); }

void TeamUIPopup::Attack(int n) { GetTeamBox(n).AttackBox(); }

void TeamUIPopup::TeamBoxMonsterSetting(int n, AllyMonster& monster) { GetTeamBox(n).TeamMonsterSetting(monster); }

void TeamUIPopup::TeamBoxMonsterSetting(int n, engine::Component& hatchMonster) {
    const int invenId = ConstUtil::GetTeamInvenId(n);
    const Monster_InvenData& member = User::instance().mMonsterInvenList.at(invenId);
    TeamBox& box = GetTeamBox(n);
    box.TeamMonsterSetting(hatchMonster);
    // Jumps straight to the stored HP, as UpdateHpBar would creep there from the card's old fill.
    // TeamSetting leaves the fill alone and then hides the gauge if the member is down.
    box.SetHpBar(static_cast<float>(member.Hp), static_cast<float>(member.MaxHp));
    box.TeamSetting(invenId);
}
