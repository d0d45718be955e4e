#pragma once

#include <vector>

// Which monsters may be used up, sold or raised, as ascending indexes into the monster list.
namespace ConstUtil {

/// Whether that team holds the monster index `id`.
bool CheckEquip(int teamNum, int id);
bool CheckWalk(int invenId);

/// Those in no team and not out walking.
std::vector<int> GetSellMonsterList();
/// The same without the target.
std::vector<int> GetMaterialMonsterList(int targetInvenId);
/// Those of the latter that are of the target's species.
std::vector<int> GetTranscendenceMaterialList(int targetInvenId);
/// Every monster below the level cap.
std::vector<int> GetItemLevelUpMaterialMonsterList();

}  // namespace ConstUtil
