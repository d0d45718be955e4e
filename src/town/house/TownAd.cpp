/*
 * Sets the sprite for one of three ad types and remembers that type, so that a later ShowAd asks
 * for the rewarded video that matches the picture.
 */
#include "town/house/TownAd.h"

#include <array>

#include "engine/ui/Sprite.h"
#include "services/AdManager.h"

namespace {

constexpr std::array kPictures{"Ad_Box", "Ad_Vorna", "Ad_Gold"};

}  // namespace

void TownAd::Declare(engine::Handlers<TownAd>& handlers) { handlers.Add("ShowAd", &TownAd::ShowAd); }

void TownAd::ShowItem(int type) {
    if (type < 0 || type >= std::ssize(kPictures)) return;
    adType = type;
    Child<engine::Sprite>(".")->SetSprite(kPictures[type]);
}

void TownAd::ShowAd() { AdManager::instance().AD_Show(adType, RewardVideoType::TownReward); }
