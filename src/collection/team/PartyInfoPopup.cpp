/*
 * Shows a team's figures and, for each filled slot, the member's skill by name or by description.
 * ShowPopup(int) fills both parts through StatSetting, while the change button flips bShowName and
 * redoes the skills alone.
 */
#include "collection/team/PartyInfoPopup.h"

#include <fmt/format.h>

#include "collection/team/TeamStats.h"
#include "player/ConstUtil.h"
#include "player/User.h"

using namespace engine;

void PartyInfoPopup::Declare(Handlers<PartyInfoPopup>& handlers) {
    handlers.Add("ShowSkillChangeButton", &PartyInfoPopup::ShowSkillChangeButton);
}

void PartyInfoPopup::CreateUIObj() {
    if (!BeginSetUp()) return;
    const std::string table = "PopupBack/SkillInfo/table2_Bg";
    Bind(mStats, "PopupBack/StatInfo");
    Bind(mToggleLabel, table + "/ChangeButton/Label");
    for (int slot = 0; slot < kTeamSize; ++slot) {
        Bind(mSkillNames[slot], fmt::format("{}/SkillNameGrid/SkillName ({})", table, slot));
        Bind(mSkillExplains[slot], fmt::format("{}/SkillExplainGrid/SkillExplain ({})", table, slot));
    }
}

void PartyInfoPopup::ShowPopup(int teamNum) {
    CreateUIObj();
    ShowPopup();
    // Comes before StatSetting, as ShowSkills reads the flag; each opening thus starts with the
    // names.
    bShowName = true;
    StatSetting(teamNum);
}

void PartyInfoPopup::StatSetting(int teamNum) {
    mStats->Show([teamNum](Stat stat) { return TeamStatText(teamNum, stat); });
    ShowSkills(teamNum);
}

void PartyInfoPopup::ShowSkillChangeButton() {
    bShowName = !bShowName;
    // The number given to ShowPopup is not kept, so the team is asked for again. The two agree as
    // long as the popup is opened for the current team, as EquipPopup does.
    ShowSkills(User::instance().GetCurrentTeam());
}

void PartyInfoPopup::ShowSkills(int teamNum) {
    const User& user = User::instance();
    mToggleLabel->SetKey(bShowName ? "UI_MakeTeam_HaveSkill_Name" : "UI_MakeTeam_HaveSkill_Description");
    for (int slot = 0; slot < kTeamSize; ++slot) {
        const int invenId = user.mTeamList.at(teamNum).equipList[slot];
        // A filled slot shows exactly one of its two labels. An empty one shows neither, and is
        // skipped before the lookup because it has no monster to find.
        mSkillNames[slot]->SetActive(invenId != kEmptySlot && bShowName);
        mSkillExplains[slot]->SetActive(invenId != kEmptySlot && !bShowName);
        if (invenId == kEmptySlot) continue;

        const Monster_InvenData& member = user.mMonsterInvenList.at(invenId);
        mSkillNames[slot]->SetText(
            fmt::format("[702A25]Lv.{}[403913] {}", member.SkillLv, ConstUtil::GetSkillName(member.SkillId)));
        mSkillExplains[slot]->SetText(ConstUtil::GetSkillSimpleExplain(member.SkillId));
    }
}
