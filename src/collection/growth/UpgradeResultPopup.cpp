/*
 * Presents the grown monster once its upgrade is over. ShowPopup binds the widgets, fills them
 * from the player's record and only then displays the popup. Confirm hands control back to the
 * host.
 */
#include "collection/growth/UpgradeResultPopup.h"

#include "battle/MonsterFigure.h"
#include "battle/widgets/EvolutionStar.h"
#include "collection/CollectionHost.h"
#include "core/SoundManager.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Label.h"
#include "player/ConstUtil.h"
#include "player/User.h"

void UpgradeResultPopup::Declare(engine::Handlers<UpgradeResultPopup>& handlers) {
    handlers.Add("Confirm", &UpgradeResultPopup::Confirm);
}

void UpgradeResultPopup::CreateUIObj() {
    if (!BeginSetUp()) return;
    Bind(mFigure, "Stage/Figure");
    Bind(mNameLabel, "TitleBack/MonsterNameLabel");
    Bind(mLevelLabel, "TitleBack/LevelLabel");
    Bind(mButtonText, "Button/ButtonImg/ButtonText");
    mSummary.Bind(*this);
}

void UpgradeResultPopup::ShowPopup(int invenId, UpgradeType type) {
    CreateUIObj();
    // Reads the list directly instead of UpgradeManager's ShownMonster, so it shows the final
    // state and not a replay step.
    const Monster_InvenData& monster = User::instance().mMonsterInvenList.at(invenId);
    ShowMonsterFigure(*mFigure, monster.Id);
    mNameLabel->SetText(ConstUtil::GetMonsterName(monster.Id));
    mLevelLabel->SetText(LevelText(monster.Lv));
    mSummary.Show(monster);
    // Only an evolution has its own button text; every other type shares the grow-up key.
    mButtonText->SetKey(type == UpgradeType::Evolution ? "UI_Public_Evolve_End" : "UI_Public_Growup_End");
    SoundManager::instance().PlaySFX("Enhance_Transcendence", 0, true);
    ShowPopup();
}

void UpgradeResultPopup::ButtonPress() { SoundManager::instance().PlaySFX("Button2", 0, true); }

void UpgradeResultPopup::Confirm() { CollectionHost::current().BackButton(false); }
