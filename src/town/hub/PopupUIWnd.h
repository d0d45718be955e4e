#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/Color.h"
#include "town/hub/HubParts.h"
#include "town/hub/ScreenHistory.h"

class HatchAllyMonster;
enum class AutoHatchType;
enum class CommonPopupType;
enum class InfoShowType;
enum class InventoryShowType;
enum class ItemGetPopupType;
enum class UpgradeType;

/// The window through which nearly every screen opens: it owns the popups, the chrome round them and the way back.
class PopupUIWnd : public Utils::MonoSingleton<PopupUIWnd>, public HubParts {
public:
    static constexpr engine::Color defaultColor{1, 1, 1, 0.9F};
    static constexpr engine::Color hatchColor{29 / 255.0F, 29 / 255.0F, 29 / 255.0F, 1};
    static constexpr engine::Color optionColor{0, 0, 0, 0.9F};
    static constexpr engine::Color exitColor{0, 0, 0, 0.3F};
    static constexpr engine::Color autoHatchColor{0, 0, 0, 0.3F};

    static void Declare(engine::Handlers<PopupUIWnd>& handlers);
    void AwakeSelf() override { CreateUIObj(); }
    /// Finds the children and hides them; only the first call does anything.
    void CreateUIObj();

    // The chrome.

    /// An empty text hides the title bar; any other also empties the count.
    void SetTitle(const std::string& subTitleText);
    void SetInvenCount(int currentCount, int maxCount);
    void SetBackGround(const std::string& backgroundName, engine::Color bgColor);
    void SetBlock(const std::string& blockName, int width, engine::Vec2 vPos);
    void SetTotalExpText(int exp);

    // Opening, closing and going back.

    /// Makes room for a full screen: closes the last one and shows the back button.
    void ShowUIWnd();
    /// Shows the hub without chrome, closing nothing.
    void ShowDefaultUIWnd();
    void CloseAllPopup();
    /// Refused while an upgrade plays out.
    void CloseUIWnd();
    void AddPopupType(PopupType ePopupType, int inventoryId = ScreenHistory::kNoMonster);
    /// Closes the topmost overlay, or else returns to the screen before this one.
    void BackButton(bool bBackKey = false);
    void BackButtonPress();
    void ExitGamePopup();
    /// Whether a screen is open; overlays don't count.
    bool HasOpenPopup() const { return !mPopupList.empty(); }

    // Overlays, shown over whatever is open.

    void ShowCommonPopup(const std::string& key, CommonPopupType eCommonPopupType);
    void ShowRankUpPopup();
    void ShowItemGetPopup(int itemId, int count, bool bIsBack, ItemGetPopupType eItemGetPopup);
    void ShowItemGetPopup(const std::vector<int>& itemIds, const std::vector<int>& counts, bool bIsBack,
                          ItemGetPopupType eItemGetPopup);
    void ShowRankUpItemGetPopup(int itemId, int count, bool bIsBack, ItemGetPopupType eItemGetPopup);
    void ShowRankUpItemGetPopup(const std::vector<int>& itemIds, const std::vector<int>& counts, bool bIsBack,
                                ItemGetPopupType eItemGetPopup);
    void CloseItemGetPopup();
    bool CheckItemGetPopup() const;
    void ShowChanceNotiPopup();
    void ShowBuyPopup(int id, int popupType);
    void ShowToolTipPopup(int itemId, engine::Vec2 vPos);
    /// Plays the birth effect and then shows what hatched; with `bShow` false it only hides the effect.
    void ShowQuimboBirthEffect(bool bShow, int itemId, int count);
    void ShowQuimboBirthEffect(bool bShow, const std::vector<int>& itemIds, const std::vector<int>& counts);

    // The collection's screens.

    void ShowEggInven(bool bUseItem);
    void ShowMonsterInven(bool bUseItem);
    void ShowTeamInfoPopup();
    void ShowMonsterSelectPopup();
    void ShowUpgradeRoomPopup();
    void ShowLevelUpRoomPopup(int id);
    void ShowEvolutionRoomPopup(int id);
    void ShowSkillUpRoomPopup(int id);
    void ShowTranscendenceRoomPopup(int id);
    void ShowSellPopup();
    void ShowMaterialPopup();
    void ShowWalkPopup();
    void ShowMonsterBookPopup();
    void ShowInfoPopup(int id, bool isMonsterBook);
    void ShowHatchPopup();
    void ShowAutoHatchPopup(AutoHatchType eType);
    void ShowSimpleInfoPopup(InfoShowType mShowType, int id, const std::string& button1, const std::string& button2,
                             const std::string& button3, const std::string& button4, const std::string& button5,
                             const std::string& button6);
    void ShowPartySimpleInfoPopup();
    void ShowUpgradeResultPopup(int invenId, UpgradeType eUpgradeType);

    // The town's screens.

    /// Opens on tab `n`, or on the first when `n` is negative.
    void ShowShopPopup(int n);
    void ShowToolInventoryPopup();
    void ShowUseItemInventoryPopup();
    void ShowAchievePopup();
    void ShowOptionPopup();
    void ShowLanguagePopup();
    void ShowLisaPopup();
    void ShowStartTutorialPopup();
    void ShowEndTutorialPopup();
    void ShowRoullettePopup();
    void ShowAttendPopup();
    /// Opens the daily draw, or says that today's stamp is drawn.
    void ShowStampPopup();
    void ShowReviewPopup();
    void ShowAcessTermsPopup();

    // How the screens' owners reach the hub's children.

    void TeamInfoRefresh();
    void ShowPartyInfoPopup(int teamNum);
    void RefreshUpgradeUI(UpgradeType eUpgradeType);
    void ShowUpgradeEffect(UpgradeType eUpgradeType);
    void ShowUpgradeFrameEffect(UpgradeType eUpgradeType);
    void SetMonsteLevelUpEffectPosition(engine::Vec2 vPos);
    void ShowMonsterLevelUpEffect(bool bShow);
    void ShowHatchEggHitAni();
    void RefreshEggUI(const std::vector<int>& eggList);
    void UpdateHpGauge();
    void UpdateTeamHpGauge(int n, int currentHp, int maxHp);
    void AttackTeamBox(int n);
    void TeamMonsterSetting(int n, HatchAllyMonster& mMonster);
    void RefreshToolInventory();
    void RefreshUseInventory();
    void RefreshShop();
    void RefreshAchievePopup();
    void RefreshAttendPopup();
    void AdStampPopup();
    void TurnAdRoullette();

private:
    engine::Ref<engine::GameObject> mGo;
    /// The popups of the current screen, closed together.
    std::vector<engine::Ref<UIPopup>> mPopupList;
    ScreenHistory mOpenPopupList;
};
