/*
 * Works the town's menus between runs and finds the way back to the town. The planning functions
 * say what to do, the chores here turn that into presses, and most of them end with GoHome because
 * the next one starts from a town button. GoHome repeats single steps, looking at the screen
 * afresh before each, so it does not need to know how the player got there. Inventory indices
 * stand for monsters throughout, and they are looked up again after each change to the inventory.
 */
#include "playtest/autoplay/Chores.h"

#include <fmt/format.h>

#include <algorithm>

#include "collection/grid/InventoryBox.h"
#include "collection/growth/UpgradeManager.h"
#include "collection/hatch/HatchManager.h"
#include "data/DesignerConfig.h"
#include "data/GExcelTableManager.h"
#include "player/User.h"
#include "playtest/autoplay/Plans.h"
#include "town/hub/PopupUIWnd.h"

namespace playtest {
namespace {

using engine::GameObject;

// Several screens share these two buttons: yes confirms the eggs, the food and the sale, and both
// of them serve to empty the team.
constexpr auto kYes = "ChoicePopup/PopupBack/Button_Yes";
constexpr auto kNo = "ChoicePopup/PopupBack/Button_No";
/// Fewer eggs or spares than this wait for a later visit.
constexpr int kWorthATrip = 5;
/// Spares are sold when fewer slots than this are free.
constexpr int kRoomForARun = 20;
constexpr float kHealBelow = 0.85f;
constexpr double kLongestWayHomeSeconds = 120;
constexpr double kLongestHatchSeconds = 1800;
constexpr double kWalkSeconds = 2 * 3600;
constexpr int kItemShop = 2;

/// What leads on towards the town before the prologue, which has to be sat through.
constexpr const char* kWaysHome[] = {
    "YearsPopup/AdultButton",
    "GdprPopup/TermsButton",
    "Title/GuestButton",
    "Title/Screen",
};

// The index is a place in the inventory, not in the grid. Blank cells are passed over whatever id
// they hold. The growth room shows a second grid for the food, hence the parameter.
void PressCell(Hands& hands, int index, std::string_view grid = "InventoryPopup") {
    hands.PressInList(grid, [index](GameObject& object) {
        const auto* cell = object.GetComponent<InventoryBox>();
        return cell && cell->mInvenType != InventoryShowType::Blank && cell->invenId == index;
    });
}

/// In the order in which the grids show them at first, which saves scrolling to and fro.
std::vector<int> InGridOrder(std::vector<int> monsters) {
    // Monsters with the same Id keep their given order: indices 4, 7 and 9 with Ids 30, 10 and 30
    // become 7, 4, 9.
    std::ranges::stable_sort(monsters, {}, [](int index) { return User::instance().mMonsterInvenList[index].Id; });
    return monsters;
}

int FreeSlots() {
    const User& user = User::instance();
    return user.mUserData.MonsterInvenCount - static_cast<int>(user.mMonsterInvenList.size());
}

int EggCount() { return static_cast<int>(User::instance().mEggInvenList.size()); }
bool IsTeamFull() { return std::ssize(Members()) == kTeamSize; }

void Hatch(Hands& hands) {
    // The scarcest of the three sets the batch. With a full team, 3 eggs wait for a later visit;
    // with a gap in the team, even one is hatched. No eggs or no free slot gives 0 or less, which
    // ends the visit in both cases.
    const int batch = std::min({EggCount(), FreeSlots(), HatchManager::maxHatchCount});
    if (batch < (IsTeamFull() ? kWorthATrip : 1) || Members().empty()) return;
    hands.Press("EggBtn");
    for (int egg = 0; egg < batch; ++egg) PressCell(hands, egg);
    hands.Press(kYes);
    const HatchManager& hatch = HatchManager::instance();
    // Hatching has a loop of its own, since Await would give up long before a batch is through.
    // Each turn either clears a popup or taps the egg, unless the egg is already done for.
    const double deadline = hands.seconds() + kLongestHatchSeconds;
    for (hands.Rest(); hatch.currentEgg != HatchManager::kNoEgg; hands.Rest()) {
        if (hands.seconds() > deadline) throw Lost("the eggs do not hatch:\n" + hands.driver().DescribeScreen());
        if (!hands.ClearPopup() && !hatch.bDie) hands.TryTap("HatchPopup/EggImg");
    }
    GoHome(hands);
}

// Leaves the screen open: PickTeam goes on from there with its own press, and WalkOffWounds goes
// home.
void EmptyTeam(Hands& hands) {
    hands.Press("MonsterBtn");
    hands.Press(kYes);
    hands.Press(kNo);
}

void PickTeam(Hands& hands) {
    EmptyTeam(hands);
    hands.Press(kYes);
    GoHome(hands);
}

/// Opens the member's growth room, picks the food if it needs any, and sits through the upgrade.
void Grow(Hands& hands, int member, const std::vector<int>& food) {
    hands.Press("GrowBtn");
    PressCell(hands, member);
    for (const int spare : InGridOrder(food)) PressCell(hands, spare, "InventoryPopup2");
    hands.Press(kYes);
    // Without this test a refused upgrade would pass for a finished one, because the wait below is
    // for the same flag to be false.
    if (!UpgradeManager::instance().bIsUpgrade) throw Lost("no upgrade:\n" + hands.driver().DescribeScreen());
    hands.Await("the upgrade's end", [] { return !UpgradeManager::instance().bIsUpgrade; });
    GoHome(hands);
}

void Buy(Hands& hands, const std::vector<int>& goodsIds) {
    if (goodsIds.empty()) return;
    hands.Press("ShopBtn");
    // The names count from 0 and the tables from 1: shop 2 is "Tab (1)", and a card with
    // DisplayLine 3 and SortOrder 1 is the first child of "LineObj (2)". Each id has to be one of
    // this shop's GoodsIDs.
    hands.Press(fmt::format("ShopBack/Tab/Tab ({})", kItemShop - 1));
    const auto& cards = *Tables().mShopTable.TryGetDataListById(kItemShop);
    for (const int goodsId : goodsIds) {
        const TData_Shop& card = **std::ranges::find(cards, goodsId, &TData_Shop::GoodsID);
        const std::string line = fmt::format("LineObj ({})", card.DisplayLine - 1);
        hands.PressInList("ShopPopup", [&](GameObject& object) {
            const GameObject* parent = object.parent();
            return parent->name == line && &parent->child(card.SortOrder - 1) == &object;
        });
        hands.Press("BuyPopup/Popup/ConfirmButton");
    }
    GoHome(hands);
}

void Sell(Hands& hands) {
    std::vector<int> spares = InGridOrder(Spares());
    if (spares.empty()) return;
    // The list is already in grid order, so when there are too many spares, those with the highest
    // Ids stay behind.
    spares.resize(std::min<std::size_t>(spares.size(), DesignerConfig::Whole(ConfigRow::MaxSalePicks)));
    hands.Press("SellBtn");
    for (const int spare : spares) PressCell(hands, spare);
    hands.Press(kYes);
    GoHome(hands);
}

void Heal(Hands& hands) {
    const User& user = User::instance();
    const auto health = [&user](int member) {
        return float(user.mMonsterInvenList[member].Hp) / float(user.mMonsterInvenList[member].MaxHp);
    };
    std::vector<int> members = Members();
    std::ranges::sort(members, {}, health);
    for (const int member : members) {
        // The weakest come first, so the money goes to them, and the first member who is healthy
        // enough ends the loop for the rest too. At 70 of 100 a member is healed, at 90 not.
        if (health(member) >= kHealBelow || user.mUserData.Vorna < DesignerConfig::Whole(ConfigRow::HealPrice)) break;
        // The screen is opened for the first patient and again only if it has closed since.
        if (!PopupUIWnd::instance().HasOpenPopup()) hands.Press("MonsterBtn");
        PressCell(hands, member);
        hands.Press("SimpleInfoPopup/Buttons/Button (3)");
        hands.Press("SimpleInfoPopup/Buttons/Button (5)");
    }
    GoHome(hands);
}

// The same picks send monsters out and bring them back, so a second call with the same list undoes
// the first.
void ToggleWalkers(Hands& hands, const std::vector<int>& monsters) {
    hands.Press("WalkBtn");
    for (const int monster : monsters) PressCell(hands, monster);
    GoHome(hands);
}

/// The cure for a fallen team that cannot be paid for: some hours' walk for as many as may go out.
void WalkOffWounds(Hands& hands) {
    const User& user = User::instance();
    std::vector<int> patients = Members();
    // Runs after Heal, so a team that is still down as a whole could not be healed; one member
    // standing is enough to skip the walk.
    if (std::ranges::any_of(patients, [&](int member) { return user.mMonsterInvenList[member].Hp > 0; })) return;
    std::vector<int> walkers;
    for (const Walk_InvenData& walker : user.mWalkInvenList) walkers.push_back(walker.invenId);
    // Those already out are called back first, to make room for the patients.
    if (!walkers.empty()) ToggleWalkers(hands, walkers);

    patients.resize(std::min<std::size_t>(patients.size(), user.mUserData.MaxWalkInvenMaxCount));
    // The patients were noted before this, since the team is empty afterwards. PickTeam fills it
    // again once they are back.
    EmptyTeam(hands);
    GoHome(hands);
    ToggleWalkers(hands, patients);
    hands.driver().Away(kWalkSeconds);
    ToggleWalkers(hands, patients);
    PickTeam(hands);
}

/// One move towards the town; false once there.
bool StepHome(Hands& hands) {
    const std::string& scene = hands.driver().world().sceneName();
    if (scene == "GameScene") {
        // The result is dropped, so a run finished on the way home does not show in the report.
        PlayRun(hands);
    } else if (scene != "MainScene") {
        if (hands.TryTap("AccessPopup/CheckItem/CheckBox")) hands.Press("AccessPopup/ConfirmButton");
        // Stops at the first button that takes the tap, which keeps this to one button a move.
        // During the prologue none is there, and the step just lets time pass.
        std::ranges::any_of(kWaysHome, [&](const char* button) { return hands.TryTap(button); });
    } else if (!PopupUIWnd::instance().HasOpenPopup() && hands.CanTouch("ExploreBtn")) {
        return false;
    } else {
        hands.driver().Back();
    }
    return true;
}

}  // namespace

void GoHome(Hands& hands) {
    // The limit counts moves and not seconds, so a whole run played on the way uses up only one of
    // them.
    for (int moves = 0; moves < kLongestWayHomeSeconds * Hands::kMovesPerSecond; ++moves) {
        hands.Rest();
        if (!hands.ClearPopup() && !StepHome(hands)) return;
    }
    throw Failure("there is no way to the town from this screen:\n" + hands.driver().DescribeScreen());
}

// Hatching comes first, as it may bring better members and food. Selling waits until feeding has
// had its pick of the spares, and healing until the team is settled. Both loops plan anew each
// time round, because every growth changes the inventory.
void DoChores(Hands& hands) {
    Hatch(hands);
    if (CanImproveTeam()) PickTeam(hands);
    while (std::ssize(Spares()) >= kWorthATrip) {
        const auto meal = PlanMeal();
        if (!meal) break;
        Grow(hands, meal->eater, meal->food);
    }
    while (const auto evolution = PlanEvolution()) {
        Buy(hands, evolution->goods);
        Grow(hands, evolution->member, {});
    }
    if (FreeSlots() < kRoomForARun) Sell(hands);
    Heal(hands);
    WalkOffWounds(hands);
}

}  // namespace playtest
