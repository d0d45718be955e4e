/*
 * Turns the save into the automatic player's next decisions: whom to feed, whom to evolve and
 * where to run. A recipe that the shop can complete leads to an evolution, and one that it cannot
 * may send the team out to gather. Monsters are passed as list indexes, so a plan holds only while
 * that list keeps its order.
 */
#include "playtest/autoplay/Plans.h"

#include <algorithm>

#include "battle/worldmap/Regions.h"
#include "collection/growth/GrowthRules.h"
#include "data/DesignerConfig.h"
#include "data/GExcelTableManager.h"
#include "player/ConstUtil.h"
#include "player/User.h"

namespace playtest {
namespace {

constexpr int kGoldCurrency = 3;
constexpr int kItemShop = 2;
/// The share of its health that a team needs for each difficulty.
constexpr float kHealthNeeded[] = {0, 0.6f, 0.85f};

const Monster_InvenData& MonsterAt(int index) { return User::instance().mMonsterInvenList.at(index); }
int PowerOf(int index) { return MonsterAt(index).TotalPower(); }

bool IsReadyToEvolve(int index) {
    return MonsterAt(index).Lv >= MaxLevel::MonsterMaxLevel && MonsterAt(index).evolution < MaxLevel::EvolutionMaxLevel;
}

// The first matching card wins, whatever its price; null means that the shop does not sell the
// item for gold.
const TData_Goods* SoldForGold(int itemId) {
    for (const TData_Shop* card : *Tables().mShopTable.TryGetDataListById(kItemShop)) {
        const TData_Goods& goods = Tables().mGoodsTable.Require(card->GoodsID);
        if (goods.ItemID == itemId && goods.CurrencyType == kGoldCurrency) return &goods;
    }
    return nullptr;
}

/// The purchases that complete a member's recipe, and the gold for them and for the evolution itself.
struct Bill {
    std::vector<int> goods;
    int gold = 0;
};

/// Nothing when the shop does not sell all that is lacking.
std::optional<Bill> BillFor(int member) {
    Bill bill{{}, MonsterAt(member).evolutionRecipeCost};
    for (const auto* need : *Tables().mCraftMaterialTable.TryGetDataListById(MonsterAt(member).evolutionRecipeId)) {
        const TData_Goods* goods = SoldForGold(need->RequireItemID);
        // Buys whole packs until the need is met: with 3 held, 10 needed and packs of 5, `held`
        // goes 3, 8, 13, which makes two purchases. A missing offer matters only when something is
        // lacking, as the loop is not entered otherwise.
        for (int held = OwnedForRecipe(need->RequireItemID, member); held < need->Amount; held += goods->Amount) {
            if (!goods) return std::nullopt;
            bill.goods.push_back(goods->GoodsID);
            bill.gold += goods->Cost;
        }
    }
    return bill;
}

// Health is pooled, so a member with a large maximum weighs more than one with a small maximum.
float TeamHealth() {
    float health = 0;
    float full = 0;
    for (const int member : Members()) {
        health += std::max(MonsterAt(member).Hp, 0);
        full += MonsterAt(member).MaxHp;
    }
    return health / full;
}

}  // namespace

std::vector<int> Members() {
    const User& user = User::instance();
    const auto& slots = user.mTeamList.at(user.GetCurrentTeam()).equipList;
    std::vector<int> members(slots.begin(), slots.end());
    // Callers use the result as list indexes, which the marker of an empty slot is not.
    std::erase(members, kEmptySlot);
    return members;
}

std::vector<int> Spares() { return ConstUtil::GetSellMonsterList(); }

int TeamPower() {
    int power = 0;
    for (const int member : Members()) power += PowerOf(member);
    // Divides by the full team size, so empty slots pull the mean down.
    return power / (3 * kTeamSize);
}

bool CanImproveTeam() {
    const std::vector<int> members = Members();
    // A free slot sets the bar at 0, and this also keeps `min` from being called on an empty
    // range.
    const int weakest = std::ssize(members) < kTeamSize ? 0 : PowerOf(std::ranges::min(members, {}, PowerOf));
    return std::ranges::any_of(Spares(), [weakest](int spare) { return PowerOf(spare) > weakest; });
}

std::optional<Meal> PlanMeal() {
    std::vector<int> hungry = Members();
    std::erase_if(hungry, [](int member) { return MonsterAt(member).Lv >= MaxLevel::MonsterMaxLevel; });
    if (hungry.empty()) return std::nullopt;
    // Evolution is compared before level, so a member at (0, 30) is fed before one at (1, 1).
    const auto growth = [](int member) { return std::pair(MonsterAt(member).evolution, MonsterAt(member).Lv); };
    Meal meal{std::ranges::min(hungry, {}, growth), {}};

    const User& user = User::instance();
    // A copy, so that the growth tried out here leaves the save's own entry as it is.
    Monster_InvenData eater = MonsterAt(meal.eater);
    int gold = user.mUserData.Gold;
    for (const int spare : Spares()) {
        if (eater.Lv >= MaxLevel::MonsterMaxLevel) break;
        if (std::ssize(meal.food) >= DesignerConfig::Whole(ConfigRow::MaxMaterialPicks)) break;
        // Skips instead of stopping, as a cheaper spare may follow: with 100 gold and costs of 60,
        // 50 and 30, the first and third are taken.
        if (gold < MonsterAt(spare).LevelUpCost) continue;
        gold -= MonsterAt(spare).LevelUpCost;
        FeedExp(eater, SuppliedExp(eater, MonsterAt(spare), user.bonusSupplyExp));
        meal.food.push_back(spare);
    }
    return meal.food.empty() ? std::nullopt : std::optional(meal);
}

std::optional<Evolution> PlanEvolution() {
    for (const int member : Members()) {
        const auto bill = IsReadyToEvolve(member) ? BillFor(member) : std::nullopt;
        if (bill && bill->gold <= ConstUtil::GetUserGold()) return Evolution{member, bill->goods};
    }
    return std::nullopt;
}

int NewestRegion() {
    // The count equals the highest open region only as long as the unlock ranks rise with the
    // region number.
    return static_cast<int>(std::ranges::count_if(kRegions, [](const RegionInfo& region) {
        return DesignerConfig::Whole(region.unlockRank) <= ConstUtil::GetUserRank();
    }));
}

Destination PlanRun(bool mayGather, int defeats, int furthest, int hardest) {
    Destination destination{std::min(NewestRegion(), furthest), 0};
    for (const int member : Members()) {
        // The six common types are numbered as their regions.
        const int home = static_cast<int>(ConstUtil::GetMonsterType(MonsterAt(member).Id));
        // Gathering is for what the shop cannot supply; a recipe that merely costs too much gold
        // does not change the region. Of several such members the last decides, and `furthest`
        // does not limit the choice.
        if (mayGather && IsReadyToEvolve(member) && !BillFor(member) && home <= NewestRegion()) {
            destination.region = home;
        }
    }
    const int rank = ConstUtil::GetUserRank();
    const int open = (rank >= DesignerConfig::Whole(ConfigRow::NormalUnlockRank)) +
                     (rank >= DesignerConfig::Whole(ConfigRow::HardUnlockRank));
    int& difficulty = destination.difficulty = std::min(open, hardest) - defeats;
    // Defeats that go below the easiest difficulty cost regions instead: from region 4 with a
    // difficulty of 1 and 3 defeats, -2 is left over, so the run goes to region 2 at difficulty 0.
    if (difficulty < 0) destination.region = std::max(destination.region + std::exchange(difficulty, 0), 1);
    while (TeamHealth() < kHealthNeeded[difficulty]) --difficulty;
    return destination;
}

}  // namespace playtest
