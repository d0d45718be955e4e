// How the collection's screens are put together from the hub's parts.
#include "battle/hud/HpUIPopup.h"
#include "battle/hud/TeamUIPopup.h"
#include "collection/grid/ChoicePopup.h"
#include "collection/grid/InventoryPopup.h"
#include "collection/grid/OrderButton.h"
#include "collection/grid/SellManager.h"
#include "collection/growth/UpgradeInfoPopup.h"
#include "collection/growth/UpgradeInfoPopup2.h"
#include "collection/growth/UpgradeManager.h"
#include "collection/growth/UpgradeResultPopup.h"
#include "collection/hatch/AutoHatchPopup.h"
#include "collection/hatch/EggListPopup.h"
#include "collection/hatch/HatchManager.h"
#include "collection/hatch/HatchPopup.h"
#include "collection/info/MonsterBookUI.h"
#include "collection/info/MonsterInfoPopup.h"
#include "collection/info/SimpleInfoPopup.h"
#include "collection/team/EquipPopup.h"
#include "collection/team/PartyInfoPopup.h"
#include "engine/ui/Label.h"
#include "player/ConstUtil.h"
#include "player/User.h"
#include "town/house/WalkManager.h"
#include "town/hub/PopupUIWnd.h"
#include "town/hub/Recipes.h"
#include "town/lisa/TutorialManager.h"
#include "town/popups/FlashLightUI.h"

namespace {

constexpr int kBarWidth = 718;
// The two buttons of a bar lie mirrored about x = 0.
constexpr engine::Vec2 kLeftButton{-165, 50};
constexpr engine::Vec2 kRightButton{165, 50};
constexpr float kFlashSeconds = 0.1f;

// A null key gives an empty text, so a bar can do without an explanation or one of its labels.
std::string TextOf(const char* key) { return key ? ConstUtil::GetLocaleText(key) : ""; }

int CountOf(const auto& list) { return static_cast<int>(list.size()); }

void OfferTutorial(TutorialType type) { TutorialManager::instance().ShowTutorial(type); }

// Sets the monster and the kind of upgrade, and drops the materials left from an earlier visit.
// The rooms call it before they open a grid or panel, so that these start from the new choice.
void ChooseUpgrade(int id, UpgradeType type) {
    UpgradeManager& upgrade = UpgradeManager::instance();
    upgrade.mCurrentMonster = id;
    upgrade.eUpgradeType = type;
    upgrade.ClearMaterialMonsterList(false);
    upgrade.ClearMaterialItemList();
}

}  // namespace

// Builds a grid screen from its recipe: the title, the sort button, the grid and, if there is one,
// the bar. It adds no history entry; a caller that wants the way back to know the screen calls
// AddPopupType itself.
void PopupUIWnd::OpenGrid(const GridRecipe& recipe) {
    OpenTitled(recipe.title);
    orderButton->SetActive(true);
    orderButton->SetSortType(static_cast<int>(recipe.sort));
    // The two rooms that feed on monsters get the material grid. SetTotalExpText later reads the
    // kind of room from that same grid.
    const bool feeds = recipe.shows == InventoryShowType::LevelUp || recipe.shows == InventoryShowType::Transcendence;
    InventoryPopup& grid = feeds ? MaterialGrid() : MainGrid();
    const GridLayout& layout = recipe.layout;
    grid.ShowInventory(recipe.shows, layout.columns, layout.visibleRows, layout.lines, layout.cellSize,
                       layout.position);
    mPopupList.emplace_back(&grid);
    // A height of 0 stands for a recipe without a bar.
    if (recipe.bar.height > 0) OpenActionBar(recipe.bar);
}

// The one choice popup serves every bar, so its texts, size and buttons are all set again before
// it opens.
void PopupUIWnd::OpenActionBar(const ActionBar& bar) {
    mChoicePopup->SetExplain(TextOf(bar.explain));
    mChoicePopup->SetPopupSize(kBarWidth, bar.height);
    mChoicePopup->SetButton(TextOf(bar.left), TextOf(bar.right), kLeftButton, kRightButton, bar.context);
    Open(*mChoicePopup);
}

// Lays out a room where monsters are the material: the grid to pick from, the info panel of
// monster `id` and the two tips.
void PopupUIWnd::OpenFeedingRoom(const GridRecipe& recipe, int id, UpgradeType type) {
    ChooseUpgrade(id, type);
    OpenGrid(recipe);
    mUpgradeInfoPopup->ShowPopup(id, type);
    mPopupList.emplace_back(mUpgradeInfoPopup);
    // Nothing is picked yet, so the total starts at 0. This has to follow OpenGrid, which sets the
    // show type that decides the wording.
    SetTotalExpText(0);
    subExplainText->SetText(TextOf("UI_Inventory_Growup_Tip_03"));
    subExplainText->SetActive(true);
}

// Lays out a room with a fixed recipe. It opens no grid: two info panels show the same monster and
// upgrade, with a bar below its own title.
void PopupUIWnd::OpenRecipeRoom(const char* titleKey, int id, UpgradeType type) {
    ChooseUpgrade(id, type);
    OpenTitled(titleKey);
    mUpgradeInfoPopup->ShowPopup(id, type);
    mUpgradeInfoPopup2->ShowPopup(id, type);
    mPopupList.emplace_back(mUpgradeInfoPopup);
    mPopupList.emplace_back(mUpgradeInfoPopup2);
    OpenActionBar(recipes::kRecipeRoomBar);
}

void PopupUIWnd::ShowEggInven(bool bUseItem) {
    // An egg chosen on an earlier visit is dropped before the grid is drawn.
    HatchManager::instance().ClearEgg();
    AddPopupType(PopupType::Egg);
    OpenGrid(bUseItem ? recipes::kEggForAutoHatch : recipes::kEggs);
    // The count sets the eggs owned against the player's room for them: 12 eggs with room for 30
    // are passed as 12 and 30.
    SetInvenCount(CountOf(User::instance().mEggInvenList), User::instance().mUserData.EggInvenCount);
    // Picking an egg for an item does not bring up the tutorial.
    if (!bUseItem) OfferTutorial(TutorialType::Tutorial_Egg);
}

void PopupUIWnd::ShowMonsterInven(bool bUseItem) {
    AddPopupType(PopupType::Monster);
    OpenGrid(bUseItem ? recipes::kMonsterForItem : recipes::kMonsters);
    SetInvenCount(CountOf(User::instance().mMonsterInvenList), User::instance().mUserData.MonsterInvenCount);
}

void PopupUIWnd::ShowTeamInfoPopup() {
    AddPopupType(PopupType::Team);
    OpenTitled("UI_MakeTeam_Button");
    Open(*mEquipPopup);
    Open(*mPartyInfoPopup);
    OpenActionBar(recipes::kTeamBar);
    OfferTutorial(TutorialType::Tutorial_Team);
}

void PopupUIWnd::ShowMonsterSelectPopup() {
    AddPopupType(PopupType::TeamInven);
    OpenGrid(recipes::kMonsterForTeam);
}

void PopupUIWnd::ShowUpgradeRoomPopup() {
    AddPopupType(PopupType::Upgrade);
    OpenGrid(recipes::kMonsterToGrow);
    // Materials picked in a room the player has just left are dropped here too, not only when the
    // next room opens.
    UpgradeManager::instance().ClearMaterialMonsterList(false);
}

void PopupUIWnd::ShowLevelUpRoomPopup(int id) {
    // The id goes into the history with the screen, so that GoBack can open the room again for the
    // same monster.
    AddPopupType(PopupType::LevelUp, id);
    OpenFeedingRoom(recipes::kLevelUpRoom, id, UpgradeType::LevelUp);
    OfferTutorial(TutorialType::Tutorial_LevelUp);
}

// Unlike the level-up and skill rooms, this one adds no history entry, so the way back does not
// open it again.
void PopupUIWnd::ShowEvolutionRoomPopup(int id) {
    OpenRecipeRoom("UI_Inventory_Title_Evolution", id, UpgradeType::Evolution);
}

void PopupUIWnd::ShowSkillUpRoomPopup(int id) {
    AddPopupType(PopupType::SkillUp, id);
    OpenRecipeRoom("UI_Inventory_Title_SkillUp", id, UpgradeType::Skill);
    OfferTutorial(TutorialType::Tutorial_Skill);
}

// This room, too, adds no history entry; otherwise it is laid out like the level-up room.
void PopupUIWnd::ShowTranscendenceRoomPopup(int id) {
    OpenFeedingRoom(recipes::kTranscendenceRoom, id, UpgradeType::Transcendence);
}

void PopupUIWnd::ShowSellPopup() {
    // The choices of an earlier sale must be gone before the grid is drawn.
    SellManager::instance().Clear();
    OpenGrid(recipes::kSale);
}

void PopupUIWnd::ShowMaterialPopup() { OpenGrid(recipes::kMaterials); }

void PopupUIWnd::ShowWalkPopup() {
    // The cells are drawn from the staged lists.
    WalkManager::instance().LoadWalkList();
    AddPopupType(PopupType::Walk);
    OpenGrid(recipes::kWalk);
    // The count takes house and yard together, since one limit covers both: 3 in the house and 2
    // in the yard are passed as 5.
    SetInvenCount(StagedWalkerCount(), User::instance().mUserData.MaxWalkInvenMaxCount);
    mInvenInfo->SetActive(true);
    OfferTutorial(TutorialType::Tutorial_Walk);
}

void PopupUIWnd::ShowMonsterBookPopup() {
    AddPopupType(PopupType::MonsterBook);
    OpenGrid(recipes::kBook);
    Open(*mMonsterBookUI);
}

void PopupUIWnd::ShowInfoPopup(int id, bool isMonsterBook) {
    AddPopupType(PopupType::Info, id);
    // GoBack opens an info screen as that of an owned monster, which an id from the book does not
    // name. The call follows AddPopupType because that is what stores the id.
    if (isMonsterBook) mOpenPopupList.ForgetMonster();
    OpenDark();
    eggBg->SetActive(true);
    mFlashLightUI->ShowFlashLight(kFlashSeconds, 692, {0, 600});
    mMonsterInfoPopup->ShowPopup(isMonsterBook ? InfoShowType::MonsterBook : InfoShowType::Inventory, id);
    mPopupList.emplace_back(mMonsterInfoPopup);
}

// GoBack does not open this screen again: it answers a Hatch entry with the egg inventory.
void PopupUIWnd::ShowHatchPopup() {
    OpenDark();
    mFlashLightUI->ShowFlashLight(kFlashSeconds, 1280, {0, 640});
    Open(*mTeamUIPopup);
    Open(*mHpUIPopup);
    Open(*mEggListPopup);
    Open(*mHatchPopup);
    AddPopupType(PopupType::Hatch);
}

void PopupUIWnd::ShowAutoHatchPopup(AutoHatchType eType) {
    // This test comes before OpenDialog, so that None does not leave a dialog backdrop with
    // nothing on it.
    if (eType == AutoHatchType::None) return;
    OpenDialog(autoHatchColor);
    mAutoHatchPopup->ShowPopup(eType);
    mPopupList.emplace_back(mAutoHatchPopup);
}

// Lies over whatever is open and adds no history entry. The back button closes it through
// CloseTopOverlay, after the other overlays.
void PopupUIWnd::ShowSimpleInfoPopup(InfoShowType mShowType, int id, const QuickInfoLabels& labels) {
    SetActive(true);
    mPopupList.emplace_back(mSimpleInfoPopup);
    // The buttons depend on where the popup was called from, so they are set on each opening.
    mSimpleInfoPopup->SetButton(mShowType, labels);
    mSimpleInfoPopup->ShowPopup(id);
}

// The result adds no history entry, so going back does not show it a second time.
void PopupUIWnd::ShowUpgradeResultPopup(int invenId, UpgradeType eUpgradeType) {
    mPopupList.emplace_back(mUpgradeResultPopup);
    mUpgradeResultPopup->ShowPopup(invenId, eUpgradeType);
}
