/*
 * Fills the preview and the ingredient boxes for evolution and skill-up, and later plays their
 * melting. ShowPopup takes the price and the recipe from the monster's record, and ShowRecipe
 * spreads the recipe's rows over the boxes. ShowEffect starts a routine that ends by asking the
 * host for the frame effect.
 */
#include "collection/growth/UpgradeInfoPopup2.h"

#include <fmt/format.h>

#include <algorithm>

#include "collection/CollectionHost.h"
#include "collection/growth/MaterialBox.h"
#include "collection/growth/UpgradeManager.h"
#include "data/GExcelTableManager.h"
#include "engine/ui/Label.h"
#include "player/User.h"

namespace {

constexpr float kMeltBeat = 0.1f;

}  // namespace

void UpgradeInfoPopup2::CreateUIObj() {
    if (!BeginSetUp()) return;
    Bind(mTitleLabel, "PreviewResult/TitleBack/titleLabel");
    Bind(mDarkImg, "PreviewResult/MonsterFrame/darkImg");
    mSummary.Bind(*this);
    for (std::size_t i = 0; i < mMaterialBoxes.size(); ++i) {
        Bind(mMaterialBoxes[i], fmt::format("MaterialMonsterList/Grid/MaterialBox ({})", i));
        mMaterialBoxes[i]->CreateUIObj();
    }
}

void UpgradeInfoPopup2::ShowPopup(int invenId, UpgradeType type) {
    CreateUIObj();
    ShowPopup();
    const bool skillUp = type == UpgradeType::Skill;
    // A copy, so raising the skill level for the preview leaves the player's record as it is. The
    // top level is shown unchanged.
    Monster_InvenData preview = User::instance().mMonsterInvenList.at(invenId);
    if (skillUp) preview.SkillLv = std::min(preview.SkillLv + 1, MaxLevel::SkillMaxLevel);
    mSummary.Show(preview);
    mTitleLabel->SetKey(skillUp ? "UI_Inventory_Title_SkillUp" : "UI_Inventory_Title_Evolution");
    mDarkImg->SetActive(!skillUp);

    UpgradeManager::instance().mUpgradeCost = skillUp ? preview.skillRecipeCost : preview.evolutionRecipeCost;
    ShowRecipe(skillUp ? preview.skillUpgradeRecipeId : preview.evolutionRecipeId);
}

void UpgradeInfoPopup2::ShowRecipe(int recipeId) {
    const auto* rows = Tables().mCraftMaterialTable.TryGetDataListById(recipeId);
    for (std::size_t i = 0; i < mMaterialBoxes.size(); ++i) {
        // A recipe with two rows fills boxes 0 and 1 and empties the others; null rows empty all
        // four.
        if (rows && i < rows->size()) {
            mMaterialBoxes[i]->SetBox((*rows)[i]->RequireItemID, (*rows)[i]->Amount);
        } else {
            mMaterialBoxes[i]->SetBox(MaterialBox::kNoItem, 0);
        }
    }
}

void UpgradeInfoPopup2::ShowEffect(UpgradeType type) { StartRoutine(MeltRoutine(type)); }

// Each of the four boxes takes two beats, empty ones too, so the frame effect comes after about
// 0.8 seconds. That is shorter than the 2-second lead which UpgradeManager gives these two types.
engine::Routine UpgradeInfoPopup2::MeltRoutine(UpgradeType type) {
    for (const engine::Ref<MaterialBox>& box : mMaterialBoxes) {
        box->ShowEffect(type);
        co_await engine::Seconds(kMeltBeat);
        box->DisableIcon();
        co_await engine::Seconds(kMeltBeat);
    }
    CollectionHost::current().ShowUpgradeFrameEffect(type);
}
