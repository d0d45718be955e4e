// How currencies, hearts, monsters, eggs and items enter and leave the player's state.
#include <algorithm>

#include "data/GExcelTableManager.h"
#include "player/PlayerServices.h"
#include "player/User.h"
#include "player/rules/Lookups.h"

namespace {

constexpr int kStartingSkillLevel = 3;
/// The monster book stands in the house of every player above this rank.
constexpr int kLastRankWithoutBook = 3;

/// Sends "egg_beach" and its like; types beyond the six regions have no event.
void ReportRegion(const std::string& prefix, int region) {
    constexpr std::array kRegions = {"grassland", "beach", "jungle", "sky", "ice", "volcano"};
    // Regions count from 1, so 2 picks "beach" at index 1, and 0 falls outside the array and sends
    // nothing.
    if (IsIndexOf(kRegions, region - 1)) PlayerServices::current().Retention(prefix + kRegions[region - 1]);
}

// Finds the first stack of the item with room left, or the end when each is full or there is none.
// Callers take the end as the sign to open a new stack.
auto FindOpenStack(auto& stacks, int id) {
    return std::ranges::find_if(stacks, [&](const auto& stack) { return stack.Id == id && stack.Count < kMaxStack; });
}

}  // namespace

void User::AddGold(int gold, bool bShop) {
    mUserData.Gold = SaturatingAdd(mUserData.Gold, gold);
    // The lasting and the daily counter both move before `Save`, so that the gold and its tally
    // are stored together.
    mAchieveData.goldAchieveData += gold;
    mAchieveData.dailyGoldAchieveData += gold;
    if (bShop) PlayerServices::current().Retention("get_gold");
    Save(false);
}

void User::AddVorna(int vorna, bool bShop) {
    mUserData.Vorna = SaturatingAdd(mUserData.Vorna, vorna);
    mAchieveData.vornaAchieveData += vorna;
    if (bShop) PlayerServices::current().Retention("get_vorna");
    Save(false);
}

// With a maximum of 10, 9 hearts and 3 more become 10 if time earned them and 12 if they are a
// gift. A player who already has 12 keeps them when time adds one. Reaching exactly 10 takes the
// second branch, which leaves `lastTime` to the caller.
void User::AddHeart(int heart, bool bGetTime) {
    UserData& profile = mUserData;
    const int sum = SaturatingAdd(profile.Heart, heart);
    if (bGetTime && (profile.Heart >= profile.MaxHeart || sum > profile.MaxHeart)) {
        profile.Heart = std::max(profile.Heart, profile.MaxHeart);
        profile.lastTime = 0;
    } else {
        profile.Heart = sum;
    }
    Save(false);
}

void User::UseHeart(int num) {
    // The first heart spent from a full count starts the wait. Below the maximum a wait is already
    // running, and spending more must not restart it.
    if (mUserData.Heart == mUserData.MaxHeart) mUserData.lastTime = SecondsPerHeart();
    // Goes one by one because the event and both counters tally hearts, not calls. Expects that
    // the player has `num` hearts, since the count does not stop at 0 here.
    for (int i = 0; i < num; ++i) {
        mUserData.Heart = SaturatingAdd(mUserData.Heart, -1);
        PlayerServices::current().Retention("use_stamina");
        ++mAchieveData.useStaminaCountData;
        ++mAchieveData.dailyUseStaminaAchieveData;
    }
    Save(false);
}

void User::AddMonster(int id) {
    // Refused before anything is entered or counted, so a monster that finds no room leaves no
    // trace in the book or the achievements.
    if (IsMonsterListFull()) return;
    const int evolution = mMonsterInvenList.emplace_back(Monster_InvenData::Create(id, 1, 1)).evolution;
    mMonsterBookData.Enter(id);
    if (evolution == 1 || evolution == 2) {
        PlayerServices::current().Retention("monster_transcendence_" + std::to_string(evolution));
    }
    const int type = Tables().mMonsterTable.Require(id).MonsterType;
    // Index 0 holds the total over all types, and each type has its own count at its number.
    ++mAchieveData.monsterAchieveData[0];
    ++mAchieveData.monsterAchieveData[type];
    ++mAchieveData.dailyMonsterAchieveData;
    ReportRegion("monster_", type);
    Save(false);
}

void User::AddMonster(int id, int lv) {
    // The skill starts at level 3, where the other overload starts it at 1.
    mMonsterInvenList.push_back(Monster_InvenData::Create(id, lv, kStartingSkillLevel));
    mMonsterBookData.Enter(id);
}

// Teams and walkers refer to monsters by position, and erasing closes the gap, so their numbers
// must move along with the list. Expects a monster that is in no team and not walking: an entry
// equal to `invenId` stays as it is and would then name the next monster.
void User::SellMonster(int invenId) {
    if (!IsIndexOf(mMonsterInvenList, invenId)) return;
    TeamInvenSort(invenId);
    WalkInvenSort(invenId);
    mMonsterInvenList.erase(mMonsterInvenList.begin() + invenId);
}

void User::TeamInvenSort(int invenId) {
    for (TeamData& team : mTeamList) {
        for (int& slot : team.equipList) {
            // Selling monster 4 turns slot 6 into 5 and leaves slot 2 alone. The empty mark is no
            // position and must not be shifted.
            if (slot != kEmptySlot && slot > invenId) --slot;
        }
    }
}

void User::WalkInvenSort(int invenId) {
    for (Walk_InvenData& walker : mWalkInvenList) {
        if (walker.invenId > invenId) --walker.invenId;
    }
}

void User::AddEgg(int id) { KeepEgg(id, Tables().mQuimboTable.Require(id).QuimboType); }

void User::AddWildEgg(int id) {
    const TData_Quimbo& wild = Tables().mQuimboTable.Require(id);
    // Two rows are in play: the player receives the reward egg, but the find counts for the region
    // of the wild one.
    KeepEgg(wild.RewardItemID, wild.QuimboType);
}

// `countedRegion` goes to the counter and the event only; the egg's own `Region` comes from its
// row. A full list returns before either, so a refused egg is not counted.
void User::KeepEgg(int eggId, int countedRegion) {
    if (IsEggListFull()) return;
    const TData_Quimbo& row = Tables().mQuimboTable.Require(eggId);
    mEggInvenList.push_back(
        {.Id = eggId, .Hp = row.HatchQuimboHP, .Star = row.IsSpecialMark, .Region = row.QuimboType});
    ++mAchieveData.eggAchieveData[countedRegion];
    ++mAchieveData.dailyEggAchieveData;
    ReportRegion("egg_", countedRegion);
    Save(false);
}

// Fills an open stack first and then opens as many as it takes. If `kMaxStack` were 100, adding
// 250 to a stack of 90 would top it up with 10 and open stacks of 100, 100 and 40.
void User::AddMaterial(int id, int count) {
    if (count == 0) count = 1;
    int left = count;
    if (const auto stack = FindOpenStack(mMaterialInvenList, id); stack != mMaterialInvenList.end()) {
        // Taking a negative count as 0 keeps the room within `kMaxStack` and the subtraction from
        // overflowing.
        const int taken = std::min(left, kMaxStack - std::max(stack->Count, 0));
        stack->Count += taken;
        left -= taken;
    }
    for (; left > 0; left -= kMaxStack) {
        // The first value is the position that the new stack is about to take, read before the
        // list grows.
        mMaterialInvenList.push_back({static_cast<int>(mMaterialInvenList.size()), id, std::min(left, kMaxStack)});
    }
    // Uses `count` and not `left`, which the loop has used up by now.
    mAchieveData.itemAchieveData[ItemType::ItemType_Material] += count;
    Save(false);
}

void User::AddUseItem(int id, int count) {
    // The limit is on the number of stacks and is tested first, so at the limit even an item whose
    // stack has room is refused. `CanHoldUseItem` makes the same test, and the two have to change
    // together.
    if (std::ssize(mUseItemInvenList) >= useItemInvenMaxCount) return;
    mAchieveData.useItemAchieveData[ConstUtil::GetUseItemType(id)] += count;
    if (const auto stack = FindOpenStack(mUseItemInvenList, id); stack != mUseItemInvenList.end()) {
        stack->Count = std::min(SaturatingAdd(stack->Count, count), kMaxStack);
    } else {
        mUseItemInvenList.push_back(UseItem_InvenData::Create(static_cast<int>(mUseItemInvenList.size()), id, count));
    }
    Save(false);
}

bool User::CanHoldUseItem(int id, int count) const {
    if (std::ssize(mUseItemInvenList) >= useItemInvenMaxCount) return false;
    const auto stack = FindOpenStack(mUseItemInvenList, id);
    // Without an open stack the item would get a new one, hence the 0. The saturating sum keeps a
    // huge count from wrapping round to a negative number that would pass the test.
    return SaturatingAdd(stack == mUseItemInvenList.end() ? 0 : stack->Count, count) <= kMaxStack;
}

void User::LoadDecoBuff() {
    // The loop below adds up, so each bonus starts from 0; otherwise every further call would
    // count the decorations again.
    hatchBonusExp = hatchBonusGold = exploreBonusExp = exploreBonusGold = bonusSupplyExp = 0;
    staminaBonusCoolTime = 0;
    for (DecoItem_InvenData& decoration : mDecoItemInvenList) {
        if (decoration.count <= 0) {
            // A decoration that the player does not own gives no bonus, but this is where the book
            // is handed out, from rank 4 on. Its count of 1 keeps later calls from coming here
            // again.
            if (decoration.itemType == DecoItemType::MonsterBook && mUserData.Rank > kLastRankWithoutBook) {
                decoration.count = 1;
            }
            continue;
        }
        const float bonus = Tables().mDecoItemTable.Require(decoration.id).ParameterValue_1;
        switch (decoration.itemType) {
            case DecoItemType::HatchBonusGold:
                hatchBonusGold += bonus;
                break;
            case DecoItemType::HatchBonusExp:
                hatchBonusExp += bonus;
                break;
            case DecoItemType::ExploreBonusGold:
                exploreBonusGold += bonus;
                break;
            case DecoItemType::ExploreBonusExp:
                exploreBonusExp += bonus;
                break;
            case DecoItemType::MonsterBonusSupplyExp:
                bonusSupplyExp += bonus;
                break;
            case DecoItemType::StaminaBonusCoolTime:
                // Each bonus is cut to whole seconds before it is added, so two of 1.5 give 2 and
                // not 3.
                staminaBonusCoolTime += static_cast<int>(bonus);
                break;
            default:
                break;
        }
    }
}
