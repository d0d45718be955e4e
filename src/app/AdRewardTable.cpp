/*
 * Turns a reward earned from a video ad into its effect on the game. WireAdRewards connects
 * HandOut to the world's earned signal, and HandOut picks one helper or window call by the
 * reward's type. The helpers change the player's data in User, the open windows, or both. Revive,
 * GiveAutoAttack and DrawStampAgain do nothing unless their popup is found.
 */
#include "app/AdRewardTable.h"

#include <algorithm>

#include "battle/input/AutoPopup.h"
#include "battle/popups/FailPopup.h"
#include "battle/popups/ResultUIWnd.h"
#include "battle/run/GameManager.h"
#include "collection/grid/InventoryPopup.h"
#include "collection/info/SimpleInfoPopup.h"
#include "player/User.h"
#include "services/AdManager.h"
#include "town/house/DecoUIManager.h"
#include "town/hub/PopupUIWnd.h"
#include "town/stamps/StampPopup.h"

namespace {

constexpr float kHealedFraction = 0.5F;

/// The `Popup` that is on the screen. A reward whose popup was answered some other way meanwhile is void.
template <class Popup>
Popup* Showing() {
    return engine::World::current().FindComponent<Popup>(false);
}

// The gain is half of MaxHp, cut to a whole number: with MaxHp 101 and Hp 60 it is 50, and the sum
// of 110 is capped at 101. The healing holds even when no info card is open, since the card is
// only told afterwards.
void Heal(int index) {
    Monster_InvenData& monster = User::instance().mMonsterInvenList.at(index);
    monster.Die = false;
    const int gain = static_cast<int>(static_cast<float>(monster.MaxHp) * kHealedFraction);
    monster.Hp = std::min(SaturatingAdd(monster.Hp, gain), monster.MaxHp);
    PopupUIWnd::instance().mInvenPopup->RefreshInventory();
    if (auto* card = Showing<SimpleInfoPopup>()) card->ShowHealed(index);
}

void Revive() {
    if (!Showing<FailPopup>()) return;
    GameManager::instance().Revival(true);
    ResultUIWnd::instance().ShowFailPopup(false);
    ResultUIWnd::instance().CloswUIWnd();
}

void RestartHouseAd() {
    User::instance().ResetHouseAd();
    DecoUIManager::instance().RefreshUI();
}

void FinishHatch(AutoHatch_Data& slot) {
    slot.lastTime = 0;
    slot.useAddCount = 1;
}

void GiveAutoAttack() {
    if (auto* popup = Showing<AutoPopup>()) popup->AdRewardComplete();
}

void DrawStampAgain(Attend_Data& board) {
    if (!Showing<StampPopup>()) return;
    // A LastStamp outside 1 to kStampKinds, or a count already at zero, leaves the counts as they
    // are, so none goes below zero.
    if (board.LastStamp >= 1 && board.LastStamp <= Attend_Data::kStampKinds && board.StampCount(board.LastStamp) > 0)
        --board.StampCount(board.LastStamp);
    PopupUIWnd::instance().AdStampPopup();
}

void HandOut(RewardVideoType type, int index) {
    User& user = User::instance();
    // The index is a place in the monster list for InfoReward and in the hatch list for AutoHatch;
    // the other cases ignore it. A type without a case does nothing.
    switch (type) {
        case RewardVideoType::InfoReward:
            return Heal(index);
        case RewardVideoType::RevivalReward:
            return Revive();
        case RewardVideoType::ResultReward:
            return ResultUIWnd::instance().Result2xReward();
        case RewardVideoType::TownReward:
            return RestartHouseAd();
        case RewardVideoType::AutoHatch:
            return FinishHatch(user.mAutoHatchDataList.at(index));
        case RewardVideoType::AutoAttackButton:
            return GiveAutoAttack();
        case RewardVideoType::StampRewardVideo:
            return DrawStampAgain(user.mAttendData);
        case RewardVideoType::RouletteRewardVideo:
            return PopupUIWnd::instance().TurnAdRoullette();
    }
}

}  // namespace

void WireAdRewards(engine::World& world) { world.Slot<AdRewards>().earned.Connect(HandOut); }
