/*
 * Shows a skill's level, name and effects, with the effects cut into pages at each slash. Show and
 * ShowUnknown both go through Fill, which rebuilds the pages and returns to the first.
 */
#include "collection/info/SkillPager.h"

#include <fmt/format.h>

#include <ranges>

#include "engine/scene/Attributes.h"
#include "player/ConstUtil.h"

using namespace engine;

void SkillPager::Declare(Handlers<SkillPager>& handlers) {
    handlers.Add("SkillArrowButton", &SkillPager::SkillArrowButton);
}

void SkillPager::Load(const Attributes& attributes) {
    attributes.Read("levelSize", mLevelSize);
    attributes.Read("paged", mPaged);
    Bind(mLevel, "SkillLvTxt");
    Bind(mName, "SkillNameLabel");
    Bind(mEffect, "SkillExplainLabel");
    Bind(mArrow, "Btn_Arrow");
}

void SkillPager::Show(int skillId, int level) {
    Fill(level, ConstUtil::GetSkillName(skillId), ConstUtil::GetSkillExplain(skillId, level));
}

void SkillPager::ShowUnknown(int level) { Fill(level, "???", "???"); }

void SkillPager::Fill(int level, const std::string& name, const std::string& effects) {
    mLevel->SetText(fmt::format("{}\n<size={}>Lv. {}", ConstUtil::GetLocaleText("UI_Info_Skill"), mLevelSize, level));
    mName->SetText(name);

    mSplitSkillExplain.clear();
    for (const auto page : std::views::split(effects, '/')) mSplitSkillExplain.emplace_back(page.begin(), page.end());
    // ShowPage needs at least one page, so an empty text still gives one. "A/B" makes two pages
    // and an arrow when paged, otherwise a single page with the slash left in.
    if (!mPaged || mSplitSkillExplain.empty()) mSplitSkillExplain = {effects};
    mArrow->SetActive(mSplitSkillExplain.size() > 1);
    ShowPage(0);
}

// Swaps 0 and 1. The arrow is active only with two or more pages, so page 1 exists.
void SkillPager::SkillArrowButton() { ShowPage(1 - skillNum); }

void SkillPager::ShowPage(int page) {
    mEffect->SetText(mSplitSkillExplain.at(page));
    mArrow->flipY = page == 1;
    skillNum = page;
}
