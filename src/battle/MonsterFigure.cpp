/*
 * Fills a skeleton from the tables for one monster id.
 */
#include "battle/MonsterFigure.h"

#include "data/GExcelTableManager.h"
#include "engine/anim/Skeleton.h"
#include "player/ConstUtil.h"

void ShowMonsterFigure(engine::Skeleton& skeleton, int monsterId) {
    skeleton.SetData(ConstUtil::GetMonsterSkeleton(monsterId));
    // The table's skin is a number; its decimal text is used.
    skeleton.skin = std::to_string(Tables().mMonsterTable.Require(monsterId).SkeletonSkinName);
    skeleton.SetAnimation(0, "Idle", true);
}
