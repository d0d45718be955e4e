/*
 * Draws one recycled cell of a grid and handles the taps on it. SetBox stores what the cell stands
 * for, and Redraw derives the look from that through DescribeCell, so a tap that changes a pick
 * only has to call Redraw again. ShowEffect runs a routine over the same sprites, and the next
 * Redraw stops it before setting them afresh.
 */
#include "collection/grid/InventoryBox.h"

#include "collection/grid/CellTaps.h"
#include "collection/growth/UpgradeManager.h"
#include "core/SoundManager.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

constexpr float kOutlineMargin = 2;
// Where the two tags go when a cell has both: the upper one where a lone tag sits, astride the top edge, so that it
// stays clear of the row above; the other just under it, inside the cell.
constexpr float kUpperTagY = 0;
constexpr float kLowerTagY = -31;

constexpr float kGlowPeak = 0.7f;
constexpr float kGlowRiseSeconds = 1.5f;

void ShowTag(Label& label, const std::optional<CellTag>& tag, float y) {
    label.SetActive(tag.has_value());
    if (!tag) return;
    label.SetKey(tag->key);
    label.color = tag->color;
    label.object().position = {0, y};
}

}  // namespace

void InventoryBox::Declare(Handlers<InventoryBox>& handlers) { handlers.Add("OnClick", &InventoryBox::OnClick); }

void InventoryBox::Load(const Attributes&) {
    Bind(mBox, ".");
    Bind(mFace, "Face");
    Bind(mOutBox, "OutBox");
    Bind(mLightBox, "LightBox");
    Bind(mLock, "Lock");
    Bind(mExclude, "ItemExclude");
    Bind(mCountLabel, "Count_Label");
    Bind(mStateLabel, "Tags/StateLabel");
    Bind(mEvolutionLabel, "Tags/EvolutionLabel");
}

void InventoryBox::SetBox(InventoryShowType kind, int index, int size, bool locked) {
    mInvenType = kind;
    invenId = index;
    bInvenLock = locked;
    Resize(static_cast<float>(size));
    Redraw();
}

void InventoryBox::Resize(float size) {
    const Vec2 square{size, size};
    mBox->SetSize(square);
    mOutBox->SetSize(square + Vec2{kOutlineMargin, kOutlineMargin});
    // The face is scaled as a whole from its fixed MonsterFace::kSize, while the sprites above
    // take the new size directly.
    mFace->object().scale = square / MonsterFace::kSize;
}

void InventoryBox::Redraw() {
    // A recycled cell may still be glowing, and the routine would go on changing the alphas that
    // are set below.
    StopAllRoutines();
    mLook = DescribeCell(mInvenType, invenId);
    const bool takesOut = mInvenType == InventoryShowType::Exclude;

    // The recess would show round the corners of a card.
    mBox->color.a = mLook.face || takesOut || bInvenLock ? 0 : 1;
    mFace->SetActive(mLook.face.has_value());
    if (mLook.face) mFace->Show(*mLook.face);
    mExclude->SetActive(takesOut);
    mLock->SetActive(bInvenLock);
    mLightBox->SetActive(false);
    // A count of 1 is left unsaid; any other number, 0 included, is shown.
    mCountLabel->SetActive(mLook.count != 1);
    mCountLabel->SetText(std::to_string(mLook.count));
    ShowMarks();
}

void InventoryBox::ShowMarks() {
    const bool both = mLook.state && mLook.growth;
    ShowTag(*mStateLabel, mLook.state, both ? kUpperTagY : 0);
    ShowTag(*mEvolutionLabel, mLook.growth, both ? kLowerTagY : 0);

    // The state tag wins over the growth tag for the outline's colour. A picked cell without a tag
    // gets a white outline.
    const std::optional<CellTag>& tag = mLook.state ? mLook.state : mLook.growth;
    // InventoryPopup reads this through IsEnableOutBox to choose the LevelUp cells that dissolve,
    // so the outline is more than decoration.
    mOutBox->SetActive(mLook.picked || tag);
    mOutBox->SetSprite(mLook.picked ? "item_use_bg" : "item_equip_bg_wh");
    mOutBox->color = tag ? tag->color : kWhite;
}

void InventoryBox::OnClick() {
    if (bInvenLock) return OfferMoreSlots();
    // The two flags in mLook date from the last Redraw, so the grid has to be refreshed after they
    // change elsewhere.
    if (UpgradeManager::instance().bIsUpgrade || mLook.bEquip || mLook.bWalk) return;
    SoundManager::instance().PlaySFX("Button2");
    TapCell(mInvenType, invenId);
    Redraw();
}

void InventoryBox::ShowEffect() { StartRoutine(GlowRoutine()); }

// The card goes with its monster, and leaves the empty slot behind until the grid is drawn again.
Routine InventoryBox::GlowRoutine() {
    mLightBox->color.a = 0;
    mLightBox->SetActive(true);
    // The light climbs to 0.7 in about 0.7 * 1.5 = 1.05 seconds, then fades at 1 a second in about
    // 0.7. The steps follow the frame time, so the length does not hang on the frame rate.
    while (mLightBox->color.a < kGlowPeak) {
        const float step = world().deltaTime();
        mLightBox->color.a += step / kGlowRiseSeconds;
        mFace->FadeBy(step);
        // The recess was hidden under the card and comes in as the card goes: at a face opacity of
        // 0.25 its alpha is 0.75.
        mBox->color.a = 1 - mFace->opacity();
        mOutBox->color.a -= step;
        co_await NextFrame();
    }
    while (mLightBox->color.a > 0) {
        mLightBox->color.a -= world().deltaTime();
        co_await NextFrame();
    }
}

void InvenBoxLock::Declare(Handlers<InvenBoxLock>& handlers) { handlers.Add("OnClick", &InvenBoxLock::OnClick); }

void InvenBoxLock::OnClick() { OfferMoreSlots(); }
