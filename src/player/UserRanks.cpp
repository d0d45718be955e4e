// Rank exp and rank-ups.
#include "core/ui/Dialogs.h"
#include "data/GExcelTableManager.h"
#include "player/PlayerServices.h"
#include "player/User.h"

namespace {

constexpr float kRankUpDelay = 1.0f;
constexpr double kAchievementComplete = 100.0;

void ReportRank(int rank) {
    PlayerServices& services = PlayerServices::current();
    services.ReportRankUpAchievement(kAchievementComplete);
    // Ranks 5, 10, 20, 30 and so on send the events; 15 does not.
    const bool milestone = rank == 5 || rank % 10 == 0;
    if (!milestone) return;
    services.Retention("player_rank_" + std::to_string(rank));
    services.FirstTimeExperience("start_rank_" + std::to_string(rank));
}

}  // namespace

void User::SetNeedExp(int lv) { needLevelUpExp = Tables().mPlayerTable.Require(lv).PlayerNeedExp; }

void User::AddExp(int exp, bool bLevelup) { GainExp(exp, bLevelup, ItemGetPopup::Close); }

void User::HatchAddExp(int exp) { GainExp(exp, true, ItemGetPopup::Keep); }

void User::LevelUp() { RankUpByExp(ItemGetPopup::Close); }

void User::NoAniLevelUp() { RankUpByExp(ItemGetPopup::Keep); }

void User::GainExp(int exp, bool bLevelup, ItemGetPopup popup) {
    mUserData.Exp = std::max(mUserData.Exp, 0);
    // At the top rank exp is no longer collected, and nothing is saved.
    if (mUserData.Rank >= kMaxRank) return;
    mUserData.Exp = SaturatingAdd(mUserData.Exp, exp);
    Save(false);
    // While a rank-up is pending, further exp is added but starts no second routine; the waiting
    // one reads the total when its delay ends.
    if (mUserData.Exp >= needLevelUpExp && bLevelup && !mRankUpPending) StartRoutine(RankUpRoutine(popup));
}

engine::Routine User::RankUpRoutine(ItemGetPopup popup) {
    mRankUpPending = true;
    co_await engine::Seconds(kRankUpDelay);
    // Cleared before the rank-up, because `RankUpByExp` hands the surplus back to `GainExp`, which
    // must be free to start the next routine.
    mRankUpPending = false;
    RankUpByExp(popup);
}

void User::RankUpByExp(ItemGetPopup popup) {
    if (mUserData.Rank >= kMaxRank) {
        mUserData.Exp = 0;
        return;
    }
    if (mUserData.Exp < needLevelUpExp) return;
    // Worked out first, since `EnterNextRank` clears the exp and replaces the need. With 250 exp
    // and a need of 100, 150 carry over; if the next rank needs 120, it follows a second later and
    // leaves 30.
    const int surplus = mUserData.Exp - needLevelUpExp;
    ReportRank(mUserData.Rank + 1);
    EnterNextRank(popup);
    GainExp(surplus, true, popup);
}

void User::ItemLevelUP() {
    if (mUserData.Rank < kMaxRank) EnterNextRank(ItemGetPopup::Close);
}

void User::EnterNextRank(ItemGetPopup popup) {
    const TData_Player& next = Tables().mPlayerTable.Require(mUserData.Rank + 1);
    mUserData.Exp = 0;
    mUserData.Rank = next.PlayerRank;
    mUserData.MaxHeartLoad();
    // Tops the hearts up to the maximum, read after `MaxHeartLoad`, and lets a player who has more
    // keep them.
    mUserData.Heart = std::max(mUserData.Heart, mUserData.MaxHeart);
    SetNeedExp(mUserData.Rank);
    AddUseItem(next.ItemID, next.ItemAccount);
    // `AddUseItem` returns without saving when the item list is at its limit, so the new rank
    // needs a save of its own.
    Save(false);

    if (popup == ItemGetPopup::Close) Dialogs::current().CloseItemGetPopup();
    Dialogs::current().ShowRankUpPopup();
}
