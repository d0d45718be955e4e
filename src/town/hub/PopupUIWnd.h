#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "collection/CollectionHost.h"
#include "core/MonoSingleton.h"
#include "core/ui/Dialogs.h"
#include "engine/Color.h"
#include "town/hub/HubParts.h"
#include "town/hub/ScreenHistory.h"

struct ActionBar;
struct GridRecipe;

/// The window through which nearly every screen opens: it owns the popups, the chrome round them and the way back.
class PopupUIWnd : public Utils::MonoSingleton<PopupUIWnd>, public HubParts, public CollectionHost, public Dialogs {
public:
    static constexpr engine::Color defaultColor{1, 1, 1, 0.9F};
    static constexpr engine::Color hatchColor{29 / 255.0F, 29 / 255.0F, 29 / 255.0F, 1};
    static constexpr engine::Color optionColor{0, 0, 0, 0.9F};
    static constexpr engine::Color exitColor{0, 0, 0, 0.3F};
    static constexpr engine::Color autoHatchColor{0, 0, 0, 0.3F};

    static void Declare(engine::Handlers<PopupUIWnd>& handlers);
    void AwakeSelf() override;
    void OnDestroy() override;
    /// Finds the children and hides them; only the first call does anything.
    void CreateUIObj();

    // The chrome.

    /// An empty text hides the title bar; any other also empties the count.
    void SetTitle(const std::string& subTitleText);
    void SetInvenCount(int currentCount, int maxCount) override;
    void SetBackGround(const std::string& backgroundName, engine::Color bgColor);
    void SetBlock(const std::string& blockName, int width, engine::Vec2 vPos) override;
    void SetTotalExpText(int exp) override;

    // Opening, closing and going back.

    /// Makes room for a full screen: closes the last one and shows the back button.
    void ShowUIWnd();
    /// Shows the hub without chrome, closing nothing.
    void ShowDefaultUIWnd();
    void CloseAllPopup();
    /// Refused while an upgrade plays out.
    void CloseUIWnd() override;
    void AddPopupType(PopupType ePopupType, int inventoryId = ScreenHistory::kNoMonster);
    /// Closes the topmost overlay, or else returns to the screen before this one.
    void BackButton(bool bBackKey) override;
    void BackButtonPress();
    /// Asks whether to quit, unless there is a dialog to dismiss first.
    void ExitGamePopup();
    /// The device's back key.
    void BackKey();
    void SetLastInvenId(int invenId) override;
    void OnMonsterRemoved(int invenId) override;
    /// Whether a screen is open; overlays don't count.
    bool HasOpenPopup() const { return !mPopupList.empty(); }
    bool HasOverlay() const;
    const ScreenHistory& history() const { return mOpenPopupList; }

    // Overlays, shown over whatever is open.

    void ShowCommonPopup(const std::string& key, CommonPopupType eCommonPopupType) override;
    void ShowMessage(const std::string& key) override;
    void ShowRankUpPopup() override;
    void ShowItemGetPopup(int itemId, int count, bool bIsBack, ItemGetPopupType eItemGetPopup) override;
    void ShowItemGetPopup(const std::vector<int>& itemIds, const std::vector<int>& counts, bool bIsBack,
                          ItemGetPopupType eItemGetPopup) override;
    void ShowRankUpItemGetPopup(int itemId, int count, bool bIsBack, ItemGetPopupType eItemGetPopup);
    void ShowRankUpItemGetPopup(const std::vector<int>& itemIds, const std::vector<int>& counts, bool bIsBack,
                                ItemGetPopupType eItemGetPopup);
    void CloseItemGetPopup() override;
    bool CheckItemGetPopup() const;
    void ShowChanceNotiPopup();
    void ShowBuyPopup(int id, int popupType) override;
    void ShowToolTipPopup(int itemId, engine::Vec2 vPos);
    /// Plays the birth effect and then shows what hatched; `bShow` false cuts the effect short.
    void ShowQuimboBirthEffect(bool bShow, int itemId, int count) override;
    void ShowQuimboBirthEffect(bool bShow, const std::vector<int>& itemIds, const std::vector<int>& counts) override;

    // The collection's screens.

    void ShowEggInven(bool bUseItem) override;
    void ShowMonsterInven(bool bUseItem);
    void ShowTeamInfoPopup() override;
    void ShowMonsterSelectPopup() override;
    void ShowUpgradeRoomPopup() override;
    void ShowLevelUpRoomPopup(int id) override;
    void ShowEvolutionRoomPopup(int id) override;
    void ShowSkillUpRoomPopup(int id) override;
    void ShowTranscendenceRoomPopup(int id) override;
    void ShowSellPopup();
    void ShowMaterialPopup();
    void ShowWalkPopup();
    void ShowMonsterBookPopup();
    void ShowInfoPopup(int id, bool isMonsterBook) override;
    void ShowHatchPopup() override;
    void ShowAutoHatchPopup(AutoHatchType eType) override;
    void ShowSimpleInfoPopup(InfoShowType mShowType, int id, const QuickInfoLabels& labels) override;
    void ShowPartySimpleInfoPopup() override;
    void ShowUpgradeResultPopup(int invenId, UpgradeType eUpgradeType) override;

    // The town's screens.

    /// Opens on tab `n`, or on the first when `n` is negative; then turns to the line that sells one of `goodsFor`.
    void ShowShopPopup(int n, std::span<const int> goodsFor = {});
    void ShowToolInventoryPopup();
    void ShowUseItemInventoryPopup();
    void ShowAchievePopup();
    void ShowOptionPopup();
    void ShowLanguagePopup() override;
    void ShowLisaPopup();
    void ShowStartTutorialPopup();
    void ShowEndTutorialPopup();
    void ShowTutorial(int tutorial) override;
    void ShowRoullettePopup() override;
    void ShowAttendPopup();
    /// Opens the daily draw, or says that today's stamp is drawn.
    void ShowStampPopup();
    void ShowReviewPopup();
    void ShowAcessTermsPopup();

    // How the screens' owners reach the hub's children.

    InventoryPopup& MainGrid() override;
    InventoryPopup& MaterialGrid() override;
    void TeamInfoRefresh() override;
    void ShowPartyInfoPopup(int teamNum) override;
    void RefreshUpgradeUI(UpgradeType eUpgradeType) override;
    void ShowUpgradeEffect(UpgradeType eUpgradeType) override;
    void ShowUpgradeFrameEffect(UpgradeType eUpgradeType) override;
    void SetMonsteLevelUpEffectPosition(engine::Vec2 vPos) override;
    void ShowMonsterLevelUpEffect(bool bShow) override;
    void ShowHatchEggHitAni() override;
    void RefreshEggUI(const std::vector<int>& eggList) override;
    void UpdateHpGauge() override;
    void UpdateTeamHpGauge(int n, int currentHp, int maxHp) override;
    void AttackTeamBox(int n) override;
    void TeamMonsterSetting(int n, HatchAllyMonster& mMonster) override;
    void RefreshToolInventory();
    void RefreshUseInventory();
    void RefreshShop();
    void RefreshAchievePopup();
    void RefreshAttendPopup();
    void AdStampPopup();
    void TurnAdRoullette();

    // How the collection reaches the walkers.

    bool IsStagedWalker(int invenId) override;
    int StagedWalkerCount() override;
    void AddWalkList(int invenId) override;
    void RemoveWalkList(int invenId) override;
    void RespawnWalkers() override;

private:
    void BindChrome();
    void BindPopups();
    /// Closes the last screen and sets the chrome for a new one: a title over the green backdrop.
    void OpenTitled(const char* titleKey);
    /// The same for a screen without a title, on the dark backdrop.
    void OpenDark();
    /// The same for a dialog over the dimmed scene, which has no back button.
    void OpenDialog(engine::Color tint);
    void DimScene(engine::Color tint);
    /// Shows a popup and enters it in the open list.
    void Open(UIPopup& popup);
    void OpenGrid(const GridRecipe& recipe);
    void OpenActionBar(const ActionBar& bar);
    void OpenFeedingRoom(const GridRecipe& recipe, int id, UpgradeType type);
    void OpenRecipeRoom(const char* titleKey, int id, UpgradeType type);
    void RevealForOverlay();
    bool CloseTopOverlay();
    /// Leaves the history's last screen for the one before it.
    void GoBack();
    void PlayBirthEffect(bool bShow, std::function<void()> showReward);
    engine::Routine BirthRoutine();
    void ShowBirthReward();

    engine::Ref<engine::GameObject> mGo;
    /// The popups of the current screen, closed together.
    std::vector<engine::Ref<UIPopup>> mPopupList;
    ScreenHistory mOpenPopupList;
    engine::RoutineId mBirthRoutine = 0;
    /// Shows what has hatched; set while the egg bursts.
    std::function<void()> mBirthReward;
};
