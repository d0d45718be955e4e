/*
 * Shows one ingredient of a recipe, with the number owned and the number needed. SetBox fills or
 * empties the box and reports a filled one to UpgradeManager; ShowEffect then plays only on a box
 * in use.
 */
#include "collection/growth/MaterialBox.h"

#include "collection/growth/GrowthRules.h"
#include "collection/growth/UpgradeManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "player/ConstUtil.h"

void MaterialBox::CreateUIObj() {
    Bind(mIconImg, "Box/IconImg");
    Bind(mCountLabel, "Box/CountLabel");
    Bind(mNeedCountLabel, "NeedCountLabel");
    Bind(mBoxDisable, "Box/BoxDisable");
    Bind(mEvolutionEffect, "Box/Monster_Evolution01_Get");
    Bind(mSkillEffect, "Box/SkillUpgrade01_Get");
    // Starts the box empty; with kNoItem, SetBox returns before it reaches UpgradeManager.
    SetBox(kNoItem, 0);
}

void MaterialBox::SetBox(int itemId, int count) {
    bUse = itemId != kNoItem;
    HideEffects();
    ShowIngredient(bUse);
    mBoxDisable->SetActive(false);
    if (!bUse) return;

    UpgradeManager& upgrade = UpgradeManager::instance();
    // Depends on the target, so mCurrentMonster has to be set before the box is filled.
    const int owned = OwnedForRecipe(itemId, upgrade.mCurrentMonster);
    const bool bShortAge = owned < count;
    mIconImg->SetSprite(ConstUtil::GetItemSprite(itemId, true));
    mCountLabel->SetText(ConstUtil::NumberText(owned));
    mNeedCountLabel->SetText(ConstUtil::FormatLocaleText("UI_Inventory_SkillUp_Tip_02", {count}));
    mBoxDisable->SetActive(bShortAge);
    // Runs on each SetBox with an item, so calling that just to redraw would report the ingredient
    // again.
    upgrade.AddMaterialItem(itemId, count, bShortAge);
}

void MaterialBox::ShowEffect(UpgradeType type) {
    HideEffects();
    mEvolutionEffect->SetActive(bUse && type == UpgradeType::Evolution);
    mSkillEffect->SetActive(bUse && type == UpgradeType::Skill);
}

// bUse stays as it was, so ShowEffect still plays after the icon is hidden.
void MaterialBox::DisableIcon() { ShowIngredient(false); }

void MaterialBox::ShowIngredient(bool show) {
    mIconImg->SetActive(show);
    mCountLabel->SetActive(show);
    mNeedCountLabel->SetActive(show);
}

void MaterialBox::HideEffects() {
    mEvolutionEffect->SetActive(false);
    mSkillEffect->SetActive(false);
}
