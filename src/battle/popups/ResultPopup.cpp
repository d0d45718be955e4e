/*
 * Closes a run by rolling its reward and counting the rows up one after another. SetResult both
 * grants the reward and fills the rows, so the numbers on screen follow a payment that has already
 * been made. The rolled map is kept in mRewardDic, from which AdRewardComplete pays a second time
 * and starts the doubling. Showing the popup again rolls and grants anew.
 */
#include "battle/popups/ResultPopup.h"

#include <fmt/format.h>

#include "battle/popups/ResultItem.h"
#include "battle/run/GameManager.h"
#include "battle/run/MapManager.h"
#include "battle/worldmap/Regions.h"
#include "core/SoundManager.h"
#include "data/ItemIds.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "player/ConstUtil.h"
#include "services/AdManager.h"
#include "services/GameServiceMgr.h"

using namespace engine;

namespace {

constexpr float kButtonY = -425;
constexpr float kButtonX = 130;
constexpr Vec2 kIconSize{70, 60};
constexpr Vec2 kEggIconSize{60, 67};

// The battle music on channel 0 is stopped first, and the closing tune takes its place without
// looping.
void PlayFanfare() {
    SoundManager& sound = SoundManager::instance();
    sound.StopBGM(0);
    sound.SetBGM(BgmType::End_Explore);
    sound.PlayBGM(0, false);
}

}  // namespace

void ResultPopup::Declare(Handlers<ResultPopup>& handlers) { handlers.Add("AdReward", &ResultPopup::AdReward); }

void ResultPopup::CreateUIObj() {
    if (!BeginSetUp()) return;
    for (int row = 0; row < kRows; ++row) Bind(mResultItemList[row], fmt::format("Popup/back/Grid/Item ({})", row));
    Bind(mPopupTitleLabel, "Popup/Title/Text");
    Bind(mButton1, "Popup/Button1");
    Bind(mButton2, "Popup/Button2");
    Bind(mButton2Text, "Popup/Button2/Text");
    Bind(mMapMarkIcon, "Popup/MapTitleBack/Icon");
    Bind(mMapNameLabel, "Popup/MapTitleBack/mapTitleLabel");
    mPopupTitleLabel->SetKey("UI_Public_End_Explore");
}

void ResultPopup::ShowPopup() {
    CreateUIObj();
    UIPopup::ShowPopup();
    mButton2Text->SetKey("UI_Public_Button_Confirm");
    GameServiceMgr::instance().Achievement(GameServiceIds::achievement, GameServiceIds::kComplete);
    ShowRegion();
    // An earlier show may have ended with the ad taken, which hides this button and centres the
    // other, so both are put back.
    mButton1->SetActive(true);
    mButton1->position = {-kButtonX, kButtonY};
    mButton2->position = {kButtonX, kButtonY};
    SetResult();
    PlayFanfare();
    // The count starts after SetResult, since each row's time depends on its value.
    StartRoutine(CountUpRoutine());
}

void ResultPopup::ShowRegion() {
    const RegionInfo* region = FindRegion(MapManager::instance().GetRegionType());
    // For an unknown region the icon and name stay as they were.
    if (!region) return;
    mMapMarkIcon->SetSprite(region->resultMark);
    mMapMarkIcon->MakePixelPerfect();
    mMapNameLabel->SetKey(region->resultName);
}

void ResultPopup::SetResult() {
    // The reward is granted inside this call, before any row has begun to count.
    mRewardDic = RollClearReward(MapManager::instance().GetRewardItem());

    // An item that was not rolled shows as 0 rather than making at() throw.
    const auto rolled = [&](int itemId) { return mRewardDic.contains(itemId) ? mRewardDic.at(itemId) : 0; };
    const auto fill = [&](Row row, ItemType type, int value) {
        // Gold and Vorna have the same item type, so the flag is what tells their icons apart.
        const std::string icon = ConstUtil::GetItemSpriteName(type, row == kVorna);
        mResultItemList[row]->SetItem(icon, value, row == kEggs ? kEggIconSize : kIconSize);
    };
    const GameManager& run = GameManager::instance();
    fill(kExp, ItemType::ItemType_Exp, rolled(ItemIds::kRankExp));
    fill(kGold, ItemType::ItemType_Currency, rolled(ItemIds::kGold));
    fill(kVorna, ItemType::ItemType_Currency, rolled(ItemIds::kVorna));
    // The last three rows report what the run counted; nothing is granted for them here.
    fill(kEggs, ItemType::ItemType_Quimbo, run.mGetEggCount);
    fill(kMonsters, ItemType::ItemType_Monster, run.mGetMonsterCount);
    fill(kGifts, ItemType::ItemType_Box, run.mGetItemCount);
}

// Rows take turns: with 50 exp and 300 gold, the gold starts after half a second and the third row
// two seconds later. Rows of 0 cost no wait.
Routine ResultPopup::CountUpRoutine() {
    for (const Ref<ResultItem>& row : mResultItemList) {
        const float seconds = row->CountSeconds();
        row->StartAni(seconds);
        if (seconds > 0) co_await Seconds(seconds);
    }
}

void ResultPopup::AdReward() { AdManager::instance().AD_Show(RewardVideoType::ResultReward); }

void ResultPopup::AdRewardComplete() {
    // The hidden button is the mark that the ad has been paid, so a second call stops here. So
    // does one that arrives while the popup is not on screen.
    if (!mButton1 || !mButton1->activeInHierarchy()) return;
    mButton1->SetActive(false);
    mButton2->position = {0, kButtonY};
    // This pays out the whole rolled map by its own rule, while the rows below merely show the
    // doubled figures.
    GrantClearRewardAgain(mRewardDic);
    StartRoutine(DoublingRoutine());
}

Routine ResultPopup::DoublingRoutine() {
    // Stops before the eggs, because the run's finds are not doubled.
    for (int row = 0; row < kEggs; ++row) {
        // The time is taken before the value doubles: a row of 100 counts on to 200 in one second,
        // not two.
        const float seconds = mResultItemList[row]->CountSeconds();
        mResultItemList[row]->Start2xAni(seconds);
        if (seconds > 0) co_await Seconds(seconds);
    }
}
