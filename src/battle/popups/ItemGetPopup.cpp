/*
 * Presents items one at a time and, on closing, sets off the step that belongs to the kind of
 * show. Both ShowPopup overloads pass through Open, which clears what an earlier show left behind;
 * a single item is then drawn directly, a list by ListRoutine. The routine and Confirm share
 * mListShown, the index of the item on screen, so that a press can take over from the timer at any
 * point.
 */
#include "battle/popups/ItemGetPopup.h"

#include "battle/BattleSignals.h"
#include "battle/popups/ResultUIWnd.h"
#include "battle/widgets/EvolutionStar.h"
#include "core/SoundManager.h"
#include "data/GExcelTableManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "player/ConstUtil.h"

using namespace engine;

namespace {

constexpr float kLightDegreesPerSecond = 200;
constexpr float kSecondsPerItem = 1;
constexpr float kFadePerSecond = 2;
constexpr const char* kAmountColor = "[E8442C]";  // Sets the amount off from the name that it follows.

// Monsters show their evolution phase and eggs the special mark of their table row; any other type
// gets 0.
int StarOf(int itemId, ItemType type) {
    if (type == ItemType::ItemType_Quimbo) return Tables().mQuimboTable.Require(itemId).IsSpecialMark;
    return type == ItemType::ItemType_Monster ? ConstUtil::GetEvolutionPhase(itemId) : 0;
}

}  // namespace

void ItemGetPopup::Declare(Handlers<ItemGetPopup>& handlers) { handlers.Add("Confirm", &ItemGetPopup::Confirm); }

void ItemGetPopup::CreateUIObj() {
    if (!BeginSetUp()) return;
    Bind(mTitleLabel, "bg_get_title/TitleLabel");
    Bind(mConfirmLabel, "ConfirmButton/Text");
    Bind(mItemImg, "ItemImg");
    Bind(mItemFrame, "ItemImg/Frame");
    Bind(mItemNameLabel, "NameBack/ItemName");
    Bind(mLightEffect, "LightEffect");
    Bind(mStarImg, "NameBack/Star");
    Bind(mBackImg, "BackImg");
    mTitleLabel->SetKey("UI_GetPopup_Title_GetItem");
    mConfirmLabel->SetKey("UI_Public_Button_Confirm");
}

void ItemGetPopup::ShowPopup(int itemId, int count, bool bIsShowBack, ItemGetPopupType eItemGetPopupType) {
    // The monster sound needs both conditions: an egg or a currency shown with the Hatch type
    // still plays the ordinary one.
    const bool newborn =
        eItemGetPopupType == ItemGetPopupType::Hatch && ConstUtil::GetItemType(itemId) == ItemType::ItemType_Monster;
    Open(bIsShowBack, eItemGetPopupType, newborn ? "GetMonster_Popup" : "Get_Item");
    ShowItem(itemId, count);
}

void ItemGetPopup::ShowPopup(const std::vector<int>& itemIds, const std::vector<int>& counts, bool bIsShowBack,
                             ItemGetPopupType eItemGetPopupType) {
    // Returning before Open leaves a show that is already running untouched.
    if (itemIds.empty()) return;
    Open(bIsShowBack, eItemGetPopupType, "Get_Item");
    mListIds = itemIds;
    mListCounts = counts;
    // The routine must start after Open, whose restart would end it, and after the lists are
    // filled, because it reads its first item from them.
    mListRoutine = StartRoutine(ListRoutine(0));
}

void ItemGetPopup::Open(bool bIsShowBack, ItemGetPopupType type, const char* sound) {
    CreateUIObj();
    // An earlier list may have been cut off in mid-fade, leaving the picture faint.
    mItemImg->object().alpha = 1;
    ePopupType = type;
    mBackImg->SetActive(bIsShowBack);
    SoundManager::instance().PlaySFX(sound);
    // The restart comes before the lists are cleared, since a routine still running would index
    // into them.
    object().Restart();  // This also ends the list of an earlier show.
    mListIds.clear();
    mListCounts.clear();
    mListShown = 0;
}

void ItemGetPopup::ShowItem(int itemId, int count) {
    mItemNameLabel->SetText(ConstUtil::GetItemName(itemId) +
                            (count > 1 ? kAmountColor + ("x" + std::to_string(count)) : ""));
    mItemImg->SetSprite(ConstUtil::GetItemSprite(itemId, false));
    const ItemType type = ConstUtil::GetItemType(itemId);
    mItemFrame->SetActive(type == ItemType::ItemType_Quimbo || type == ItemType::ItemType_Monster);
    ShowEvolutionStar(*mStarImg, StarOf(itemId, type));
}

// Each item after the first waits one second, then the picture fades out and in at half a second
// each way. The counts are read with at(), so a list of counts shorter than the items throws.
Routine ItemGetPopup::ListRoutine(std::size_t first) {
    float& alpha = mItemImg->object().alpha;
    mListShown = first;
    ShowItem(mListIds.at(first), mListCounts.at(first));
    for (std::size_t i = first + 1; i < mListIds.size(); ++i) {
        co_await Seconds(kSecondsPerItem);
        while (alpha >= 0) {
            alpha -= kFadePerSecond * world().deltaTime();
            co_await NextFrame();
        }
        // The index changes together with the picture. During the fade-out it still names the old
        // item, so a press then brings on the one that is fading towards the screen.
        mListShown = i;
        ShowItem(mListIds[i], mListCounts.at(i));
        while (alpha <= 1) {
            alpha += kFadePerSecond * world().deltaTime();
            co_await NextFrame();
        }
    }
}

void ItemGetPopup::Confirm() {
    // With three items, index 1 gives 2 against 3 and goes on, and index 2 gives 3 and closes. A
    // single item leaves the list empty, so 1 against 0 closes at once. Adding to the index avoids
    // subtracting from an unsigned size of 0.
    if (mListShown + 1 >= mListIds.size()) return ClosePopup();
    StopRoutine(mListRoutine);
    // The stopped routine may have left the picture half faded, and the new one shows its first
    // item without a fade.
    mItemImg->object().alpha = 1;
    mListRoutine = StartRoutine(ListRoutine(mListShown + 1));
}

void ItemGetPopup::ClosePopup() {
    // A rank-up closes this popup whether or not it is open, and must not repeat what an earlier show led on to.
    const ItemGetPopupType type = std::exchange(ePopupType, ItemGetPopupType::None);
    UIPopup::ClosePopup();
    // The type was reset before these steps, so a second close that they might lead to does
    // nothing further.
    if (type == ItemGetPopupType::Explore) ResultUIWnd::instance().CloswUIWnd();
    if (type == ItemGetPopupType::Hatch) BattleSignals::current().hatchRewardClosed.Emit();
}

void ItemGetPopup::Update() {
    // The angle falls by 200 degrees a second, a full turn in 1.8 seconds. fmod keeps the sign, so
    // -363 becomes -3 and the value stays between -360 and 360.
    zValue = std::fmod(zValue - kLightDegreesPerSecond * world().deltaTime(), 360.0f);
    mLightEffect->rotation = zValue;
}
