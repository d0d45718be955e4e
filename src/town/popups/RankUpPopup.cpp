/*
 * Shows the player's current rank beside a turning effect, and on closing passes on to the reward
 * popup for that same rank. ShowPopup resets the angle and restarts the animation; Update then
 * turns the effect frame by frame.
 */
#include "town/popups/RankUpPopup.h"

#include "core/SoundManager.h"
#include "data/GExcelTableManager.h"
#include "player/ConstUtil.h"
#include "town/hub/PopupUIWnd.h"

void RankUpPopup::Declare(engine::Handlers<RankUpPopup>& handlers) {
    handlers.Add("PopupClose", &RankUpPopup::PopupClose);
}

void RankUpPopup::CreateUIObj() {
    if (!BeginSetUp()) return;
    Bind(mAni, ".");
    Bind(mEffectImg, "effect");
    Bind(mRankText, "RankNum");
    Bind(mConfirmButtonText, "ConfirmButton/Text");
}

void RankUpPopup::ShowPopup() {
    CreateUIObj();
    SoundManager::instance().PlaySFX("PlayerRankUp");
    mEffectImg->rotation = zRotationValue = 0;
    mRankText->SetText(std::to_string(ConstUtil::GetUserRank()));
    mConfirmButtonText->SetKey("UI_Public_Button_Confirm");
    object().Restart();
    mAni->Play("RankAni_Start");
}

void RankUpPopup::PopupClose() {
    // A rank without a table row skips the reward, and the popup still closes.
    if (const TData_Player* rank = Tables().mPlayerTable.TryGetData(ConstUtil::GetUserRank())) {
        PopupUIWnd::instance().ShowRankUpItemGetPopup(rank->ItemID, rank->ItemAccount, true, ItemGetPopupType::Rank);
    }
    ClosePopup();
}

void RankUpPopup::Update() {
    mEffectImg->rotation = zRotationValue;
    // Scaled by frame time: at speed 100, a 0.02 s frame turns it by 2 degrees.
    zRotationValue -= fSpeed * world().deltaTime();
}
