// The hub's set-up, its chrome, and opening and closing it.
#include "town/hub/PopupUIWnd.h"

#include "battle/hud/HpUIPopup.h"
#include "battle/hud/TeamUIPopup.h"
#include "battle/popups/ItemGetPopup.h"
#include "collection/grid/ChoicePopup.h"
#include "collection/grid/InventoryPopup.h"
#include "collection/grid/OrderButton.h"
#include "collection/growth/UpgradeInfoPopup.h"
#include "collection/growth/UpgradeInfoPopup2.h"
#include "collection/growth/UpgradeManager.h"
#include "collection/growth/UpgradeResultPopup.h"
#include "collection/hatch/AutoHatchPopup.h"
#include "collection/hatch/EggListPopup.h"
#include "collection/hatch/HatchPopup.h"
#include "collection/info/MonsterBookUI.h"
#include "collection/info/MonsterInfoPopup.h"
#include "collection/info/SimpleInfoPopup.h"
#include "collection/team/EquipPopup.h"
#include "collection/team/PartyInfoPopup.h"
#include "core/SoundManager.h"
#include "core/ui/UIPopup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "player/ConstUtil.h"
#include "services/dialogs/AccessTermsPopup.h"
#include "services/dialogs/ExitPopup.h"
#include "services/dialogs/ReviewPopup.h"
#include "town/diary/AchievePopup.h"
#include "town/house/WalkManager.h"
#include "town/lisa/LisaPopup.h"
#include "town/popups/CommonPopup.h"
#include "town/popups/FlashLightUI.h"
#include "town/popups/RankUpPopup.h"
#include "town/roulette/RoullettePopup.h"
#include "town/settings/LanguagePopup.h"
#include "town/settings/OptionPopup.h"
#include "town/shop/BuyPopup.h"
#include "town/shop/ChanceNotiPopup.h"
#include "town/shop/ShopPopup.h"
#include "town/stamps/AttendPopup.h"
#include "town/stamps/StampPopup.h"
#include "town/tools/ToolPopup.h"
#include "town/tools/ToolTipPopup.h"
#include "town/tools/UseItemPopup.h"

namespace {

/// Just over the top bar, and under the dialogs.
constexpr int kDimmerDepth = 119;
// SetBackGround compares against this name to decide on the backing, so screens should use the
// constant and not a copy of the string.
constexpr auto kGreenBackdrop = "background_green";

}  // namespace

// A press on the back button has two handlers: BackButton does the navigating and BackButtonPress
// only plays the click.
void PopupUIWnd::Declare(engine::Handlers<PopupUIWnd>& handlers) {
    handlers.Add("BackButton", &PopupUIWnd::BackButton);
    handlers.Add("BackButtonPress", &PopupUIWnd::BackButtonPress);
    handlers.Add("ShowChanceNotiPopup", &PopupUIWnd::ShowChanceNotiPopup);
}

void PopupUIWnd::AwakeSelf() {
    // The scene tree owns the hub, so the world only borrows it.
    const std::shared_ptr<PopupUIWnd> borrowed(std::shared_ptr<void>(), this);
    // This pointer is usable but owns nothing, so the world can neither delete the hub nor keep it
    // alive. Both roles are provided before CreateUIObj, so they can be found while the children
    // are set up.
    world().Provide<Dialogs>(borrowed);
    world().Provide<CollectionHost>(borrowed);
    CreateUIObj();
}

// The borrowed pointers don't notice the hub's end, so both must be withdrawn here or they would
// be left dangling.
void PopupUIWnd::OnDestroy() {
    world().Provide<Dialogs>(nullptr);
    world().Provide<CollectionHost>(nullptr);
}

// Setting `mGo` first makes any nested call return at once. Both binding steps come before the
// rest, because the signal and CloseAllPopup use what they find.
void PopupUIWnd::CreateUIObj() {
    if (mGo) return;
    mGo = &object();
    BindChrome();
    BindPopups();
    mExitPopup->cancelled.Connect(*this, [this] { CloseUIWnd(); });
    CloseAllPopup();
    SetActive(false);
    bLoad = true;
}

void PopupUIWnd::BindChrome() {
    Bind(subTitleImg, "SubTitle");
    Bind(subTitleLabel, "SubTitle/Label");
    Bind(invenCountLabel, "SubTitle/InvenCount");
    Bind(mInvenInfo, "InvenInfo");
    Bind(bg, "Bg");
    Bind(bgBacking, "BgBacking");
    Bind(subExplainText, "SubExplainText");
    Bind(totalExpText, "TotalExpText");
    Bind(mFlashLightUI);
    Bind(eggBg, "EggBg");
    Bind(blockImg, "Block");
    Bind(backButton, "BackButton");
    Bind(orderButton, "OrderPanel/OrderButton");
    Bind(mQuimboBirthEffect, "Quimbo_Birth");
    Bind(mMonsterLevelUpEffect, "Monster_LevelUp01");
    Bind(mChanceNotiButton, "ChanceNotiButton");
    Bind(mChanceButtonName, "ChanceNotiButton/ButtonName");
    Bind(mOfferwallButton, "OfferwallButton");
    Bind(mOfferwallButtonName, "OfferwallButton/ButtonName");
    orderButton->CreateUIObj();
    // CloseAllPopup doesn't touch this effect, so it has to be hidden here.
    mQuimboBirthEffect->SetActive(false);
}

void PopupUIWnd::BindPopups() {
    // Generic because each field is a reference to a different class. Popups are set up once here
    // and then hidden, so opening one later finds it bound.
    const auto prepare = [this](auto& popup, std::string_view path) {
        Bind(popup, path);
        // A child that isn't found is skipped, and the rest are still prepared.
        if (!popup) return;
        popup->CreateUIObj();
        popup->SetActive(false);
    };
    prepare(mInvenPopup, "InventoryPopup");
    prepare(mInvenPopup2, "InventoryPopup2");
    prepare(mChoicePopup, "Bottom/ChoicePopup");
    prepare(mSimpleInfoPopup, "SimpleInfoPopup");
    prepare(mMonsterInfoPopup, "MonsterInfoPopup");
    prepare(mEquipPopup, "EquipPopup");
    prepare(mPartyInfoPopup, "PartyInfoPopup");
    prepare(mHpUIPopup, "HpUIPopup");
    prepare(mTeamUIPopup, "TeamUIPopup");
    prepare(mEggListPopup, "EggListPopup");
    prepare(mHatchPopup, "HatchPopup");
    prepare(mAutoHatchPopup, "AutoHatchPopup");
    prepare(mUpgradeInfoPopup, "UpgradeInfoPopup");
    prepare(mUpgradeInfoPopup2, "UpgradeInfoPopup2");
    prepare(mUpgradeResultPopup, "UpgradeResultPopup");
    prepare(mShopPopup, "ShopPopup");
    prepare(mBuyPopup, "BuyPopup");
    prepare(mToolPopup, "ToolPopup");
    prepare(mToolTipPopup, "ToolTipPopup");
    prepare(mUseItemPopup, "UseItemPopup");
    prepare(mAchievePopup, "AchievePopup");
    prepare(mOptionPopup, "OptionPopup");
    prepare(mLangaugePopup, "LanguagePopup");
    prepare(mLisaPopup, "LisaPopup");
    prepare(mItemGetPopup, "ItemGetPopup");
    prepare(mRankUpItemGetPopup, "RankUpItemGetPopup");
    prepare(mRankUpPopup, "RankUpPopup");
    prepare(mCommonPopup, "CommonPopup");
    prepare(mAcessTermsPopup, "AccessTermsPopup");
    prepare(mChanceNotiPopup, "ChanceNotiPopup");
    prepare(mExitPopup, "ExitPopup");
    prepare(mReviewPopup, "ReviewPopup");
    prepare(mAttendPopup, "AttendPopup");
    prepare(mStampPopup, "StampPopup");
    prepare(mMonsterBookUI, "MonsterBookUI");
    prepare(mRoullettePopup, "RoullettePopup");
}

void PopupUIWnd::SetTitle(const std::string& subTitleText) {
    subTitleImg->SetActive(!subTitleText.empty());
    if (subTitleText.empty()) return;
    subTitleLabel->SetText(subTitleText);
    // Clears the count of the last screen, so a screen with a count must call SetInvenCount after
    // SetTitle.
    SetInvenCount(0, 0);
}

void PopupUIWnd::SetInvenCount(int currentCount, int maxCount) {
    constexpr float kGap = 12;
    const bool counted = maxCount > 0;
    // The text must be set before printedSize is read, or the width would be that of the old
    // count.
    invenCountLabel->SetText(counted ? std::to_string(currentCount) + "/" + std::to_string(maxCount) : "");
    // The title and the count are centred on the ribbon as one line.
    const float countWidth = counted ? invenCountLabel->printedSize().x + kGap : 0;
    subTitleLabel->object().position.x = -countWidth / 2;
    invenCountLabel->object().position.x = (subTitleLabel->printedSize().x + kGap) / 2;
}

void PopupUIWnd::SetBackGround(const std::string& backgroundName, engine::Color bgColor) {
    bg->SetSprite(backgroundName);
    bg->color = bgColor;
    // Undoes the depth that DimScene gives the same sprite; otherwise a screen opened after a
    // dialog would keep its backdrop over the top bar.
    bg->object().SetDepth(std::nullopt);
    bg->SetActive(true);
    bgBacking->SetActive(backgroundName == kGreenBackdrop);
}

void PopupUIWnd::SetBlock(const std::string& blockName, int width, engine::Vec2 vPos) {
    blockImg->SetSprite(blockName);
    // Returns to the sprite's own size first, so that an earlier call's scaling doesn't carry
    // over. A 200 by 100 sprite asked for at width 300 is then scaled by 1.5 to 300 by 150.
    blockImg->MakePixelPerfect();
    blockImg->SetSize(blockImg->size() * (static_cast<float>(width) / blockImg->width()));
    blockImg->object().position = vPos;
    blockImg->SetActive(true);
}

// Uses the bound children directly, so CreateUIObj must have run before; OpenTitled and OpenDark
// see to that.
void PopupUIWnd::ShowUIWnd() {
    CloseAllPopup();
    backButton->SetActive(true);
    SetActive(true);
}

// Leaves the open list alone, so a screen that was open still counts as open.
void PopupUIWnd::ShowDefaultUIWnd() {
    CreateUIObj();
    bg->SetActive(false);
    bgBacking->SetActive(false);
    SetTitle("");
    backButton->SetActive(false);
    SetActive(true);
}

// Hides the extras that only some screens use. The backdrop, title and back button are left for
// the caller to set.
void PopupUIWnd::CloseAllPopup() {
    subExplainText->SetActive(false);
    totalExpText->SetActive(false);
    mFlashLightUI->SetActive(false);
    eggBg->SetActive(false);
    blockImg->SetActive(false);
    mChanceNotiButton->SetActive(false);
    mOfferwallButton->SetActive(false);
    mInvenInfo->SetActive(false);
    orderButton->SetActive(false);
    // The list is emptied before the popups close, so a ClosePopup that calls back into the hub
    // finds nothing open and can't disturb this loop.
    for (const engine::Ref<UIPopup>& popup : std::exchange(mPopupList, {})) popup->ClosePopup();
}

void PopupUIWnd::CloseUIWnd() {
    // Nothing at all is closed during an upgrade, so callers can't count on the hub being gone
    // afterwards.
    if (UpgradeManager::instance().bIsUpgrade) return;
    CloseAllPopup();
    // Done here and not in CloseAllPopup, which also runs when one screen replaces another.
    WalkManager::instance().DropEdits();
    // A message that nobody has answered outlasts the screen beneath it.
    if (mCommonPopup->isActiveAndEnabled()) return ShowDefaultUIWnd();
    // The other overlays are children of the hub, so they disappear with it.
    SetActive(false);
}

void PopupUIWnd::BackButtonPress() { SoundManager::instance().PlaySFX("Button"); }

// Call this before Open: ShowUIWnd closes whatever is in the open list, which would include the
// new popup.
void PopupUIWnd::OpenTitled(const char* titleKey) {
    CreateUIObj();
    ShowUIWnd();
    SetTitle(ConstUtil::GetLocaleText(titleKey));
    SetBackGround(kGreenBackdrop, defaultColor);
}

void PopupUIWnd::OpenDark() {
    CreateUIObj();
    ShowUIWnd();
    SetTitle("");
    // hatchColor is fully opaque, so the scene can't show through and the backing isn't needed.
    SetBackGround("background_white", hatchColor);
}

// Goes through CloseAllPopup and not ShowUIWnd, which would bring up the back button.
void PopupUIWnd::OpenDialog(engine::Color tint) {
    CreateUIObj();
    CloseAllPopup();
    DimScene(tint);
}

// Closes nothing by itself. The order matters: ShowDefaultUIWnd hides the backdrop, SetBackGround
// shows it again but resets its depth, and only then can the dimmer's depth be set.
void PopupUIWnd::DimScene(engine::Color tint) {
    ShowDefaultUIWnd();
    SetBackGround("background_white", tint);
    bg->object().SetDepth(kDimmerDepth);
}

void PopupUIWnd::Open(UIPopup& popup) {
    // Entered before it is shown, so HasOpenPopup is already true for code that runs inside
    // ShowPopup.
    mPopupList.emplace_back(&popup);
    popup.ShowPopup();
}
