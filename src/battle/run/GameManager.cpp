/*
 * Forwards a revival to the running battle, and goes home by setting the region before the main
 * scene loads.
 */
#include "battle/run/GameManager.h"

#include "battle/run/IngameManager.h"
#include "core/flow/SceneChangeManager.h"
#include "player/User.h"

void GameManager::Revival(bool bAd) {
    if (mIngameManager) mIngameManager->AllyRevival(bAd);
}

void GameManager::ReturnHouse() {
    User::instance().SetRegion(RegionType::House);
    SceneChangeManager::instance().LoadScene("MainScene");
}
