/*
 * Fills one achievement row and claims its reward. SetItem stores the number and Refresh reads the
 * record and its table row; an unfinished achievement goes on to ShowProgress, while a finished
 * one shows only its stamp and text. A click asks AchieveManager whether the reward is due.
 */
#include "town/diary/AchieveScrollItem.h"

#include <fmt/format.h>

#include "data/GExcelTableManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "player/ConstUtil.h"
#include "player/rewards/AchieveManager.h"
#include "town/hub/PopupUIWnd.h"

void AchieveScrollItem::Declare(engine::Handlers<AchieveScrollItem>& handlers) {
    handlers.Add("OnClickAchieveButton", &AchieveScrollItem::OnClickAchieveButton);
}

void AchieveScrollItem::CreateUIObj() {
    Bind(mBack, "back");
    Bind(mTitle, "back/TitleBack/Label");
    Bind(mDailyTag, "Daily");
    Bind(mExplain, "back/Explain");
    Bind(mCount, "back/Count");
    Bind(mGauge, "back/Gauge");
    Bind(mGaugeFill, "back/Gauge/Fill");
    Bind(mBox, "Box");
    Bind(mRewardIcon, "Box/IconImg");
    Bind(mRewardAmount, "Box/Amount");
    Bind(mButton, "Button");
    // The same object carries both the button and its sprite, so it is bound twice.
    Bind(mButtonFace, "Button");
    Bind(mStamp, "Stamp");
}

void AchieveScrollItem::SetItem(int number) {
    achieveNum = number;
    Refresh();
}

void AchieveScrollItem::Refresh() {
    const AchieveManager& achievements = AchieveManager::instance();
    const AchieveMent& record = achievements.mAchieveMentList.at(achieveNum);
    // Table ids start at 1 and achieveNum at 0: number 0 reads row 1.
    const TData_Achievement& row = Tables().mAchieveMentTable.Require(achieveNum + 1);
    const bool finished = record.CheckMaxLevel();
    // A finished record takes the phase one level back, for its goal text alone; if there is none,
    // the text is left empty.
    const TData_AchievementPhase* phase =
        finished ? Tables().mAchieveMentParseTable.TryGetData(row.AchievementID, record.achievementLv - 1)
                 : record.Phase();

    mTitle->SetKey(row.Name);
    mExplain->SetText(phase ? ConstUtil::FormatLocaleText(row.Descriptions, {phase->ObjectiveValue}) : "");
    // Each part is set whether on or off, since a recycled row may last have shown an achievement
    // in another state.
    mDailyTag->SetActive(record.CheckDaily());
    mStamp->SetActive(finished);
    mButton->SetActive(!finished);
    mBox->SetActive(!finished);
    mCount->SetActive(!finished);
    mGauge->SetActive(!finished);
    if (finished) return mBack->SetSprite("row_gray");

    achieveValue = achievements.GetProgress(record);
    ShowProgress(*phase);
}

void AchieveScrollItem::ShowProgress(const TData_AchievementPhase& phase) {
    const int objectiveValue = phase.ObjectiveValue;
    const bool reached = achieveValue >= objectiveValue;
    mRewardIcon->SetSprite(ConstUtil::GetItemSprite(phase.RewardItemID));
    mRewardAmount->SetText("x" + ConstUtil::GetThousandCommaText(phase.RewardAmount));
    mCount->SetText(fmt::format("({}/{})", achieveValue, objectiveValue));
    // Progress of 3 out of 12 fills 0.25. Progress past the goal stays at 1, and a goal of 0
    // counts as reached at progress 0, so it isn't divided by.
    mGaugeFill->fillAmount = reached ? 1 : static_cast<float>(achieveValue) / static_cast<float>(objectiveValue);
    mBack->SetSprite(reached ? "row_gold" : "row");
    mButtonFace->SetSprite(reached ? "btn_mint" : "btn_gray");
    mButton->SetEnabled(reached);
}

void AchieveScrollItem::OnClickAchieveButton() {
    AchieveManager& achievements = AchieveManager::instance();
    PopupUIWnd& hub = PopupUIWnd::instance();
    switch (achievements.CanClaim(achieveNum)) {
        case AchieveManager::ClaimResult::NotReached:
            return;
        case AchieveManager::ClaimResult::MonsterListFull:
            return hub.ShowCommonPopup("UI_Inventory_Max_Tip_01", CommonPopupType::None);
        // This result only says that a claim may go ahead; Claim below carries it out. The phase
        // is read first, since claiming may change the record's level.
        case AchieveManager::ClaimResult::Claimed:
            const TData_AchievementPhase& phase = *achievements.mAchieveMentList[achieveNum].Phase();
            hub.ShowItemGetPopup(phase.RewardItemID, phase.RewardAmount, true, ItemGetPopupType::Achieve);
            achievements.Claim(achieveNum);
            // Comes last because redrawing can give this row another achievement number.
            return hub.RefreshAchievePopup();
    }
}
