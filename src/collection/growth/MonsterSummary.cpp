/*
 * Passes one monster record on to the portrait, stats and skill widgets; Bind has to run before
 * Show, which goes straight through the references it finds.
 */
#include "collection/growth/MonsterSummary.h"

#include "collection/info/MonsterFace.h"
#include "collection/info/SkillPager.h"
#include "collection/info/StatBlock.h"
#include "player/records/Monster_InvenData.h"

void MonsterSummary::Bind(const engine::Component& panel) {
    panel.Bind(mFace);
    panel.Bind(mStats);
    panel.Bind(mSkill);
}

void MonsterSummary::Show(const Monster_InvenData& monster) const {
    mFace->Show(PortraitOf(monster));
    mStats->Show(monster);
    mSkill->Show(monster.SkillId, monster.SkillLv);
}
