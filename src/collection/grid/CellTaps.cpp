/*
 * Carries out a tap on a grid cell according to the kind of list it stands in. The toggles change
 * the picks held by the hatch, upgrade and sale managers or the walkers staged by the host, which
 * are the same lists that IsPicked reads for the cell's look. The other actions open a screen
 * through the host or, for a level-up item, change the monster at once. An index refers to the
 * list of that kind, so it must be used before that list changes.
 */
#include "collection/grid/CellTaps.h"

#include <algorithm>

#include "collection/CollectionHost.h"
#include "collection/grid/CellLook.h"
#include "collection/grid/InventoryPopup.h"
#include "collection/grid/SellManager.h"
#include "collection/growth/UpgradeManager.h"
#include "collection/hatch/HatchManager.h"
#include "collection/info/NextGrowth.h"
#include "collection/team/EquipManager.h"
#include "core/ui/Dialogs.h"
#include "data/DesignerConfig.h"
#include "player/ConstUtil.h"
#include "player/User.h"

namespace {

using ConstUtil::GetLocaleText;
using enum InventoryShowType;

constexpr int kMonsterSlotGoods = 36;
constexpr int kEggSlotGoods = 37;
constexpr int kBuyByQuantity = 1;

// True while one more pick fits: with a limit of 10, nine picks pass and ten do not. The count is
// cast because config values are compared as floats.
bool HasRoom(const std::vector<int>& picks, ConfigRow limit) {
    return DesignerConfig::Value(limit) > static_cast<float>(picks.size());
}

void ToggleEgg(int index) {
    HatchManager& hatch = HatchManager::instance();
    const User& user = User::instance();
    const auto queued = std::ssize(hatch.invenHatchList);
    // Unpicking comes first, so that an egg can still be taken back when the monster list is full.
    if (IsPicked(Egg, index)) {
        hatch.RemoveEgg(index);
    } else if (std::ssize(user.mMonsterInvenList) + queued >= user.mUserData.MonsterInvenCount) {
        Tell("UI_Inventory_Max_Tip_01");
    } else if (queued < HatchManager::maxHatchCount) {
        hatch.AddEgg(index);
    }
}

void ChooseOneEgg(int index) {
    HatchManager& hatch = HatchManager::instance();
    // Must be read before ClearEgg, which drops the pick it asks about. Tapping the picked egg
    // therefore leaves none picked, and tapping another moves the pick there.
    const bool wasPicked = IsPicked(AutoHatch, index);
    hatch.ClearEgg();
    if (!wasPicked) hatch.AddEgg(index);
    CollectionHost::current().MainGrid().RefreshInventory();
}

void ToggleMaterial(int index) {
    UpgradeManager& upgrade = UpgradeManager::instance();
    // LevelUp stands for both feeding lists here, since IsPicked reads the same picks for
    // Transcendence.
    if (IsPicked(LevelUp, index)) {
        upgrade.RemoveMaterialMonster(index);
    } else if (HasRoom(upgrade.materialMonsterList, ConfigRow::MaxMaterialPicks)) {
        upgrade.AddMaterialMonster(index);
    }
}

void ToggleSale(int index) {
    SellManager& sale = SellManager::instance();
    if (IsPicked(Sell, index)) {
        // Taking a monster off the sale needs no room, so it works at the limit too, where a
        // further pick is ignored without a message.
        sale.Remove(index);
    } else if (HasRoom(sale.sellInvenIdList, ConfigRow::MaxSalePicks)) {
        sale.Add(index);
    }
}

void ToggleWalker(int index) {
    CollectionHost& host = CollectionHost::current();
    const int limit = User::instance().mUserData.MaxWalkInvenMaxCount;
    if (host.IsStagedWalker(index)) {
        host.RemoveWalkList(index);
    } else if (host.StagedWalkerCount() >= limit) {
        Tell("UI_Error_Max_WalkMonster");
    } else {
        host.AddWalkList(index);
    }
    // The counter shows the staged walkers against the limit, and is written after every tap, even
    // a refused one.
    host.SetInvenCount(host.StagedWalkerCount(), limit);
}

// A type other than Transcendence and Evolution, Skill included, gets the level-up title.
const char* RoomTitleKey(UpgradeType type) {
    if (type == UpgradeType::Transcendence) return "UI_Inventory_Title_Transcendence";
    return type == UpgradeType::Evolution ? "UI_Inventory_Title_Evolution" : "UI_Inventory_Title_LevelUp";
}

void OpenQuickInfo(int index) {
    const std::string heal = GetLocaleText("UI_Public_Recovery");
    // The empty first text hides the choose button. The third is the title for the monster's next
    // growth step, and `at` throws if the index is outside the list.
    const QuickInfoLabels labels{
        "",
        GetLocaleText("UI_Public_Information_Look"),
        GetLocaleText(RoomTitleKey(NextGrowth(User::instance().mMonsterInvenList.at(index)))),
        heal + " <sprite=2><size=28> " + ConstUtil::NumberText(DesignerConfig::Value(ConfigRow::HealPrice)),
        heal + " <sprite=0><size=28>",
        GetLocaleText("UI_Public_Button_Back"),
    };
    CollectionHost::current().ShowSimpleInfoPopup(InfoShowType::Inventory, index, labels);
}

// Only the first and last texts are filled, which leaves the choose and back buttons. The monster
// is noted in EquipManager before the popups open, since the party popup is given no index.
void PreviewTeamMember(int index) {
    QuickInfoLabels labels;
    labels.front() = GetLocaleText("UI_Public_Button_Select");
    labels.back() = GetLocaleText("UI_Public_Button_Back");
    EquipManager::instance().SetCurrentInvenId(index);
    CollectionHost::current().ShowSimpleInfoPopup(InfoShowType::Inventory, index, labels);
    CollectionHost::current().ShowPartySimpleInfoPopup();
}

void TakeOutTeamMember() {
    // The tapped cell's index plays no part: which member leaves is up to EquipManager's own
    // state.
    EquipManager::instance().UnEquipMonster();
    CollectionHost::current().ShowTeamInfoPopup();
}

void LevelUpByItem(int index) {
    User& user = User::instance();
    // A stack used up by this function stays in the list with a count of 0, so the search has to
    // skip empty stacks.
    const auto stack = std::ranges::find_if(user.mUseItemInvenList, [](const UseItem_InvenData& item) {
        return item.Count > 0 && ConstUtil::GetUseItemType(item.Id) == UseItemType::MonsterLevelupItem;
    });
    if (stack == user.mUseItemInvenList.end()) return Tell("UI_Error_NotEnough_Item");

    // Looked up before an item is spent, so that an index outside the list throws while the stack
    // is still untouched.
    Monster_InvenData& monster = user.mMonsterInvenList.at(index);
    --stack->Count;
    // Experience gathered towards the next level is given up, not carried over.
    monster.Exp = 0;
    monster.LevelUp();
    user.Save(false);
    // A monster that has reached the cap leaves the list, so that no item is wasted on it.
    CollectionHost::current().MainGrid().RefreshInventory();
    CollectionHost::current().ShowUpgradeResultPopup(index, UpgradeType::LevelUp);
}

}  // namespace

// The switch names every kind and has no default, so a compiler can warn when a new kind is added
// without a case. Material and Blank are listed to say that their taps do nothing.
void TapCell(InventoryShowType kind, int index) {
    // clang-format off
    switch (kind) {
        case Egg:           return ToggleEgg(index);
        case AutoHatch:     return ChooseOneEgg(index);
        case Monster:       return OpenQuickInfo(index);
        case Upgrade:       return OpenGrowthRoom(index);
        case LevelUp:       return ToggleMaterial(index);
        case Transcendence: return ToggleMaterial(index);
        case ItemLevelUp:   return LevelUpByItem(index);
        case Team:          return PreviewTeamMember(index);
        case Exclude:       return TakeOutTeamMember();
        case Sell:          return ToggleSale(index);
        case Walk:          return ToggleWalker(index);
        case MonsterBook:   return CollectionHost::current().ShowInfoPopup(index, true);
        case Material:      return;
        case Blank:         return;
    }
    // clang-format on
}

void OfferMoreSlots() {
    CollectionHost& host = CollectionHost::current();
    // The mode is read once, before any popup opens, so at most one offer appears; lists other
    // than monsters and eggs offer nothing.
    const InventoryShowType mode = host.MainGrid().GetInventoryShowType();
    if (mode == Monster) host.ShowBuyPopup(kMonsterSlotGoods, kBuyByQuantity);
    if (mode == Egg) host.ShowBuyPopup(kEggSlotGoods, kBuyByQuantity);
}
