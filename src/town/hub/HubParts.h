/*
 * Gathers the references to the hub's scene objects in one plain struct, which PopupUIWnd inherits
 * so that its methods can use them by name. PopupUIWnd::CreateUIObj has them filled, the chrome
 * through BindChrome and the popups through BindPopups, and they must not be used before that. The
 * popup classes are only declared here, so a source file that calls into one has to include its
 * header.
 */
#pragma once

#include "engine/scene/GameObject.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class AccessTermsPopup;
class AchievePopup;
class AttendPopup;
class AutoHatchPopup;
class BuyPopup;
class ChanceNotiPopup;
class ChoicePopup;
class CommonPopup;
class EggListPopup;
class EquipPopup;
class ExitPopup;
class FlashLightUI;
class HatchPopup;
class HpUIPopup;
class InventoryPopup;
class ItemGetPopup;
class LanguagePopup;
class LisaPopup;
class MonsterBookUI;
class MonsterInfoPopup;
class OptionPopup;
class OrderButton;
class PartyInfoPopup;
class RankUpPopup;
class ReviewPopup;
class RoullettePopup;
class ShopPopup;
class SimpleInfoPopup;
class StampPopup;
class TeamUIPopup;
class ToolPopup;
class ToolTipPopup;
class UIPopup;
class UpgradeInfoPopup;
class UpgradeInfoPopup2;
class UpgradeResultPopup;
class UseItemPopup;

/// The hub's children: the chrome that its screens share, and every popup.
struct HubParts {
    // The chrome.
    engine::Ref<engine::GameObject> subTitleImg;
    // SetInvenCount moves this label and the count together, so a new title needs the count set
    // again after it.
    engine::Ref<engine::Label> subTitleLabel;
    // Reads like "12/30", or is empty when the maximum is zero or less.
    engine::Ref<engine::Label> invenCountLabel;
    engine::Ref<engine::GameObject> mInvenInfo;
    // Serves both as a screen's backdrop and as the dimmer under a dialog; DimScene raises its
    // depth for the latter and SetBackGround resets it.
    engine::Ref<engine::Sprite> bg;
    /// Keeps the town from showing through the green screens, whose own backdrop is a little see-through.
    engine::Ref<engine::GameObject> bgBacking;
    engine::Ref<engine::Label> subExplainText;
    engine::Ref<engine::Label> totalExpText;
    engine::Ref<FlashLightUI> mFlashLightUI;
    engine::Ref<engine::GameObject> eggBg;
    // Scaled to the width that SetBlock is given, with its proportions kept.
    engine::Ref<engine::Sprite> blockImg;
    // ShowUIWnd turns it on and ShowDefaultUIWnd turns it off, so dialogs and bare overlays go
    // without it.
    engine::Ref<engine::GameObject> backButton;
    engine::Ref<OrderButton> orderButton;
    // Hidden at set-up and switched off and on again for each burst, so that it starts afresh.
    engine::Ref<engine::GameObject> mQuimboBirthEffect;
    engine::Ref<engine::GameObject> mMonsterLevelUpEffect;
    // CloseAllPopup hides this, so a screen that wants it must turn it on after the last one is
    // closed.
    engine::Ref<engine::GameObject> mChanceNotiButton;
    engine::Ref<engine::Label> mChanceButtonName;
    engine::Ref<engine::GameObject> mOfferwallButton;
    engine::Ref<engine::Label> mOfferwallButtonName;

    // The collection's popups.
    engine::Ref<InventoryPopup> mInvenPopup;
    // A second object of the same class, so two grids can hold different contents.
    engine::Ref<InventoryPopup> mInvenPopup2;
    engine::Ref<ChoicePopup> mChoicePopup;
    engine::Ref<SimpleInfoPopup> mSimpleInfoPopup;
    engine::Ref<MonsterInfoPopup> mMonsterInfoPopup;
    engine::Ref<MonsterBookUI> mMonsterBookUI;
    engine::Ref<EquipPopup> mEquipPopup;
    engine::Ref<PartyInfoPopup> mPartyInfoPopup;
    engine::Ref<HpUIPopup> mHpUIPopup;
    engine::Ref<TeamUIPopup> mTeamUIPopup;
    engine::Ref<EggListPopup> mEggListPopup;
    engine::Ref<HatchPopup> mHatchPopup;
    engine::Ref<AutoHatchPopup> mAutoHatchPopup;
    engine::Ref<UpgradeInfoPopup> mUpgradeInfoPopup;
    engine::Ref<UpgradeInfoPopup2> mUpgradeInfoPopup2;
    engine::Ref<UpgradeResultPopup> mUpgradeResultPopup;

    // The town's popups.
    engine::Ref<ShopPopup> mShopPopup;
    engine::Ref<ToolPopup> mToolPopup;
    // The one popup that an overlay call, ShowToolTipPopup, puts in the open list.
    engine::Ref<ToolTipPopup> mToolTipPopup;
    engine::Ref<UseItemPopup> mUseItemPopup;
    engine::Ref<AchievePopup> mAchievePopup;
    engine::Ref<OptionPopup> mOptionPopup;
    engine::Ref<LanguagePopup> mLangaugePopup;
    engine::Ref<LisaPopup> mLisaPopup;
    engine::Ref<AttendPopup> mAttendPopup;
    engine::Ref<StampPopup> mStampPopup;
    engine::Ref<RoullettePopup> mRoullettePopup;
    // Its `cancelled` signal is tied to CloseUIWnd at set-up.
    engine::Ref<ExitPopup> mExitPopup;

    // Overlays, which are never in the open list.
    engine::Ref<CommonPopup> mCommonPopup;
    engine::Ref<ItemGetPopup> mItemGetPopup;
    // Separate from mItemGetPopup, so a rank-up reward has a popup of its own.
    engine::Ref<ItemGetPopup> mRankUpItemGetPopup;
    engine::Ref<RankUpPopup> mRankUpPopup;
    engine::Ref<BuyPopup> mBuyPopup;
    engine::Ref<ChanceNotiPopup> mChanceNotiPopup;
    engine::Ref<ReviewPopup> mReviewPopup;
    engine::Ref<AccessTermsPopup> mAcessTermsPopup;
};
