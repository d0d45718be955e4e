/*
 * Turns an entry of one of the player's lists into the data that a grid cell draws. DescribeCell
 * chooses a builder by the kind of list, and all the monster lists share one builder, in which a
 * set of flags decides what is shown besides the face. Each builder checks the index before
 * reading, so an index outside the list gives an empty look. Picks are not kept here: IsPicked
 * reads them from the manager or host that owns them.
 */
#include "collection/grid/CellLook.h"

#include <algorithm>

#include "collection/CollectionHost.h"
#include "collection/grid/SellManager.h"
#include "collection/growth/UpgradeManager.h"
#include "collection/hatch/HatchManager.h"
#include "collection/info/NextGrowth.h"
#include "collection/team/EquipManager.h"
#include "data/GExcelTableManager.h"
#include "player/ConstUtil.h"
#include "player/User.h"

namespace {

using engine::Color;
using enum InventoryShowType;

constexpr CellTag kInTeam{"UI_Public_Organizing", Color::Hex(0xFF7216)};
constexpr CellTag kInEditedTeam{"UI_Public_Organizing", Color::Hex(0xFF7E16)};
constexpr CellTag kWalking{"UI_Public_Walking", Color::Hex(0x049F01)};
constexpr CellTag kCanEvolve{"UI_Public_Able_Evolution", Color::Hex(0x9B3AFB)};
constexpr CellTag kCanTranscend{"UI_Public_Able_Transcendence", Color::Hex(0x4089FF)};

/// What a monster's cell shows besides its face.
enum Extra : unsigned { kHpBar = 1, kPlus = 2, kTeamMark = 4, kWalkMark = 8, kGrowthMark = 16 };

// Of the kinds that reach MonsterCell, LevelUp and Transcendence take the default, so their cells
// keep the plus but have no gauge and no marks.
unsigned ExtrasOf(InventoryShowType kind) {
    // clang-format off
    switch (kind) {
        case Monster:       return kHpBar | kPlus | kTeamMark | kWalkMark;
        case Upgrade:       return          kPlus | kTeamMark | kWalkMark | kGrowthMark;
        case ItemLevelUp:   return kHpBar         | kTeamMark;
        case Walk:          return kHpBar | kPlus | kTeamMark;
        case Team:          return kHpBar | kPlus             | kWalkMark;
        case Sell:          return kHpBar | kPlus;
        default:            return          kPlus;
    }
    // clang-format on
}

// Looks through every team, not just the one being edited, and stops at the first that holds the
// monster.
bool IsInAnyTeam(int invenId) {
    for (int team = 0; team < kTeamCount; ++team) {
        if (ConstUtil::CheckEquip(team, invenId)) return true;
    }
    return false;
}

std::optional<CellTag> GrowthTag(const Monster_InvenData& monster) {
    const UpgradeType next = NextGrowth(monster);
    // A plain level-up earns no tag; any other step but transcendence is tagged as evolution.
    if (next == UpgradeType::LevelUp) return std::nullopt;
    return next == UpgradeType::Transcendence ? kCanTranscend : kCanEvolve;
}

CellLook MonsterCell(InventoryShowType kind, int index) {
    const auto& monsters = User::instance().mMonsterInvenList;
    if (!IsIndexOf(monsters, index)) return {};
    const unsigned extras = ExtrasOf(kind);

    CellLook look;
    look.face = FaceOf(monsters[index]);
    // The face starts out as FaceOf gives it and is then trimmed to what this kind shows; a
    // transcendence of 0 stands for no plus.
    if (!(extras & kHpBar)) look.face->hpShare.reset();
    if (!(extras & kPlus)) look.face->transcendence = 0;
    if (extras & kGrowthMark) look.growth = GrowthTag(monsters[index]);
    const bool inTeam = (extras & kTeamMark) && IsInAnyTeam(index);
    if (inTeam) look.state = kInTeam;
    // This comes after the team mark and replaces it: in the Monster and Upgrade lists, a monster
    // that is both in a team and out walking shows as walking.
    if ((extras & kWalkMark) && ConstUtil::CheckWalk(index)) look.state = kWalking;

    if (kind == Team) {
        look.bEquip = ConstUtil::CheckEquip(EquipManager::instance().currentTeamNum, index);
        look.bWalk = ConstUtil::CheckWalk(index);
        // The Team kind has no team mark among its extras, so until here the state is either empty
        // or the walk mark. Membership of the edited team overrides both; a monster in another
        // team gets no mark for it.
        if (look.bEquip) look.state = kInEditedTeam;
    } else if (kind == Walk) {
        // A picked walker wears the walk mark in place of the tick.
        if (!inTeam && IsPicked(kind, index)) look.state = kWalking;
        // A team member is ruled out of walking whichever team it is in, and keeps its team mark
        // even if it is staged.
        look.bEquip = inTeam;
    } else {
        // Among the kinds that come here, only LevelUp, Transcendence and Sell have picks; for the
        // others IsPicked answers false.
        look.picked = IsPicked(kind, index);
    }
    return look;
}

CellLook EggCell(InventoryShowType kind, int index) {
    const auto& eggs = User::instance().mEggInvenList;
    if (!IsIndexOf(eggs, index)) return {};
    const TData_Quimbo& row = Tables().mQuimboTable.Require(eggs[index].Id);

    CellLook look;
    FaceLook& face = look.face.emplace();
    face.icon = ConstUtil::GetEggIconSprite(eggs[index].Id);
    face.star = row.IsSpecialMark;
    // Eggs in the AutoHatch list get no gauge. For the others it sets the egg's present HP against
    // the HP in its table row.
    if (kind == Egg) face.hpShare = HpShare(eggs[index].Hp, row.HatchQuimboHP);
    look.picked = IsPicked(kind, index);
    return look;
}

CellLook MaterialCell(int index) {
    const auto& stacks = User::instance().mMaterialInvenList;
    if (!IsIndexOf(stacks, index)) return {};

    CellLook look;
    look.face.emplace().icon = ConstUtil::GetItemSprite(stacks[index].Id);
    look.count = stacks[index].Count;
    return look;
}

CellLook BookCell(int index) {
    const MonsterBook_Data& book = User::instance().mMonsterBookData;
    if (!IsIndexOf(book.mMonsterBookList, index)) return {};
    // The index is a place in the book, not a monster's id, so the id has to be read from the
    // entry before the lookups below.
    const int monsterId = book.mMonsterBookList[index].Id;

    CellLook look;
    FaceLook& face = look.face.emplace();
    face.silhouette = !book.Has(monsterId);
    // An icon fills its square, so only the whole figure has an outline to guess from.
    face.icon = face.silhouette ? ConstUtil::GetMonsterSprite(monsterId) : ConstUtil::GetItemSprite(monsterId);
    face.star = ConstUtil::GetEvolutionPhase(monsterId);
    return look;
}

}  // namespace

// The default takes every remaining kind as a list of the player's own monsters, so a new kind
// that lists something else needs its own case.
CellLook DescribeCell(InventoryShowType kind, int index) {
    // clang-format off
    switch (kind) {
        case Blank: case Exclude:   return {};
        case Egg: case AutoHatch:   return EggCell(kind, index);
        case Material:              return MaterialCell(index);
        case MonsterBook:           return BookCell(index);
        default:                    return MonsterCell(kind, index);
    }
    // clang-format on
}

// The two egg kinds share one list of picks, and so do LevelUp and Transcendence, so picks left
// uncleared in one list also show as picked in the other.
bool IsPicked(InventoryShowType kind, int index) {
    const auto among = [index](const std::vector<int>& picks) { return std::ranges::count(picks, index) > 0; };
    // clang-format off
    switch (kind) {
        case Egg: case AutoHatch:           return among(HatchManager::instance().invenHatchList);
        case LevelUp: case Transcendence:   return among(UpgradeManager::instance().materialMonsterList);
        case Sell:                          return among(SellManager::instance().sellInvenIdList);
        case Walk:                          return CollectionHost::current().IsStagedWalker(index);
        default:                            return false;
    }
    // clang-format on
}
