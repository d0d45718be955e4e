/*
 * Fills the page for one monster, found by index in the player's monsters or in the book.
 * `ShowPopup` picks the list, works out whether the monster is known, and hands the record to the
 * helpers for figure, values and progress before it starts the fade of the block behind. It also
 * stores the index and the id, which the button handlers read later, so the page has to be filled
 * before they run.
 */
#include "collection/info/MonsterInfoPopup.h"

#include "battle/MonsterFigure.h"
#include "battle/widgets/EvolutionStar.h"
#include "collection/CollectionHost.h"
#include "collection/info/NextGrowth.h"
#include "collection/info/SkillPager.h"
#include "collection/info/StatBlock.h"
#include "data/GExcelTableManager.h"
#include "engine/scene/World.h"
#include "player/ConstUtil.h"
#include "player/User.h"

using namespace engine;

namespace {

constexpr float kFigureScale = 60;
constexpr float kGaugeWidth = 350;

constexpr int kBlockWidth = 720;
constexpr Vec2 kBlockPosition{0, -128};
constexpr float kBlockDarkness = 0.2f;
constexpr float kBlockDarkSeconds = 0.2f;
// This is the time for a climb from 0 to 1. Starting at 0.2, the fade takes about 0.08 seconds
// after the dark pause.
constexpr float kBlockFadeSeconds = 0.1f;

// Any type other than the two tested here gets the level-up text.
const char* GrowthButtonKey(UpgradeType type) {
    if (type == UpgradeType::Transcendence) return "UI_Public_Transcendence";
    return type == UpgradeType::Evolution ? "InvenSort_Evolution" : "UI_Info_Stat_Button_Levelup";
}

}  // namespace

void MonsterInfoPopup::Declare(Handlers<MonsterInfoPopup>& handlers) {
    handlers.Add("SkillUpgradeButton", &MonsterInfoPopup::SkillUpgradeButton);
    handlers.Add("LevelUpButton", &MonsterInfoPopup::LevelUpButton);
    handlers.Add("ShowStoryPopup", &MonsterInfoPopup::ShowStoryPopup);
    handlers.Add("CloseStroyPopup", &MonsterInfoPopup::CloseStroyPopup);
}

void MonsterInfoPopup::CreateUIObj() {
    if (!BeginSetUp()) return;
    Bind(mFigure);
    Bind(mStill, "Stage/Still");
    // The path leads out of this popup to a neighbouring object.
    Bind(mBlock, "../Block");
    Bind(mName, "NameTag/MonsterName");
    Bind(mLevel, "InfoPopup/bgLetter/LevelLabel");
    Bind(mTranscendence, "InfoPopup/bgLetter/TranscendenceLabel");
    Bind(mNextLevel, "InfoPopup/ExpInfo/NextLevelLabel");
    Bind(mExpPanel, "InfoPopup/ExpInfo/ExpPanel");
    Bind(mStats, "InfoPopup");
    Bind(mSkill, "InfoPopup/SkillBg");
    Bind(mSkillUpButton, "InfoPopup/UpgradeButton");
    Bind(mGrowthButton, "InfoPopup/LevelUpButton");
    Bind(mGrowthLabel, "InfoPopup/LevelUpButton/Label");
    Bind(mStoryButton, "Btn_Story");
    Bind(mStoryPopup, "StoryPopup");
    Bind(mStoryView, "StoryPopup/PopupBack/Scroll View");
    Bind(mStoryText, "StoryPopup/PopupBack/Scroll View/PopupText");
}

void MonsterInfoPopup::ShowPopup(InfoShowType showType, int index) {
    CreateUIObj();
    const User& user = User::instance();
    const bool inBook = showType == InfoShowType::MonsterBook;
    // The reference points into the player's own list, so nothing is copied. An index out of range
    // throws in `at`.
    const Monster_InvenData& monster =
        (inBook ? user.mMonsterBookData.mMonsterBookList : user.mMonsterInvenList).at(index);
    // An owned monster is always known; a book entry is known only if the book has its id.
    const bool known = !inBook || user.mMonsterBookData.Has(monster.Id);
    // For a book entry this index is not one of the inventory. `ShowProgress` hides both upgrade
    // buttons in that case, as their handlers would take it for one.
    currentInvenId = index;
    monsterId = monster.Id;

    ShowPopup();
    // A story left open for the previous monster would otherwise stay on the page.
    CloseStroyPopup();
    mName->SetText(ConstUtil::GetMonsterName(monsterId));
    mStoryButton->SetActive(known);
    ShowFigure(monster, known);
    StatSetting(monster, known);
    ShowProgress(monster, inBook);

    CollectionHost::current().SetBlock(ConstUtil::GetBlockSpriteName(monsterId, false), kBlockWidth, kBlockPosition);
    // A fade from an earlier call may still be running, and two of them would write the block's
    // colour in turn.
    StopAllRoutines();
    StartRoutine(BlockFadeIn());
}

void MonsterInfoPopup::ShowFigure(const Monster_InvenData& monster, bool known) {
    const float scale = Tables().mMonsterTable.Require(monster.Id).MonsterSize * kFigureScale;
    mFigure->SetActive(monster.bHasAni);
    mStill->SetActive(!monster.bHasAni);
    // Both are tinted, though only one is active, so neither keeps the shadow of an earlier
    // monster.
    mFigure->color = mStill->color = known ? kWhite : kBlack;
    if (monster.bHasAni) {
        ShowMonsterFigure(*mFigure, monster.Id);
        mFigure->object().scale = {scale, scale};
    } else {
        mStill->SetSprite(ConstUtil::GetMonsterSprite(monster.Id));
        // The still is scaled down by the skeleton's pixels per unit to match the figure. A
        // `MonsterSize` of 1.5 gives 90 for the figure and 90 divided by that constant for the
        // still.
        mStill->object().scale = Vec2{scale, scale} / Skeleton::kPixelsPerUnit;
    }
}

void MonsterInfoPopup::StatSetting(const Monster_InvenData& monster, bool known) {
    // The level is shown even for an unknown monster; only the values and the skill are masked.
    mLevel->SetText(LevelText(monster.Lv));
    if (known) {
        mStats->Show(monster);
        mSkill->Show(monster.SkillId, monster.SkillLv);
    } else {
        mStats->Show([](Stat stat) { return stat == Stat::Hp ? "??? / ???" : "???"; });
        mSkill->ShowUnknown(monster.SkillLv);
    }
}

void MonsterInfoPopup::ShowProgress(const Monster_InvenData& monster, bool inBook) {
    mNextLevel->SetText(inBook ? ConstUtil::FormatLocaleText("UI_Info_Stat_NextLevel", {0}) : NextLevelText(monster));
    // The clip slides in from the left: a share of 0 gives -350, half gives -175 and a full one
    // gives 0.
    mExpPanel->clipOffset = {(ExpShare(monster) - 1) * kGaugeWidth, 0};
    ShowTranscendence(*mTranscendence, monster.TranscendenceLv);
    mSkillUpButton->SetActive(!inBook);
    mGrowthButton->SetActive(!inBook);
    mGrowthLabel->SetKey(GrowthButtonKey(NextGrowth(monster)));
}

Routine MonsterInfoPopup::BlockFadeIn() {
    float light = kBlockDarkness;
    mBlock->color = {light, light, light};
    co_await Seconds(kBlockDarkSeconds);
    while (light < 1) {
        // The clamp makes the last step land on exactly 1, which ends the loop with the block at
        // full colour whatever the frame time.
        light = Clamp01(light + world().deltaTime() / kBlockFadeSeconds);
        mBlock->color = {light, light, light};
        co_await NextFrame();
    }
}

void MonsterInfoPopup::OnDisable() {
    // The hatch screen stands on the same block, and must not inherit a fade that was cut short.
    if (mBlock) mBlock->color = kWhite;
}

void MonsterInfoPopup::SkillUpgradeButton() { CollectionHost::current().ShowSkillUpRoomPopup(currentInvenId); }

void MonsterInfoPopup::LevelUpButton() { OpenGrowthRoom(currentInvenId); }

void MonsterInfoPopup::ShowStoryPopup() {
    mStoryPopup->SetActive(true);
    // The text must be set before its height is measured below. Scrolling is enabled only if the
    // text is taller than the panel, so 600 in a panel of 400 scrolls and 300 does not.
    mStoryText->SetText(ConstUtil::GetStoryText(monsterId));
    mStoryView->ResetPosition();
    mStoryView->SetEnabled(mStoryText->printedSize().y > mStoryView->panel()->height());
}

void MonsterInfoPopup::CloseStroyPopup() { mStoryPopup->SetActive(false); }
