#pragma once

#include <array>
#include <functional>

#include "services/ads/AdServices.h"
#include "services/pages/ServicePage.h"

/// The game's promotions of itself.
inline constexpr std::array kPromotions = {"Prefabs/Services/Promotions/Evolution", "Prefabs/Services/Promotions/Lands",
                                           "Prefabs/Services/Promotions/Legends"};

/// A full-screen promotion that counts down and then closes; closing it sooner is skipping it.
class PromotionPage : public ServicePage {
public:
    static constexpr float kSeconds = 5;

    /// Tells `onResult` once how it ended; it has failed when the prefab cannot be shown.
    static void Play(engine::World& world, const std::string& prefab, std::function<void(AdResult)> onResult);

    void Update() override;

private:
    float mSecondsLeft = kSeconds;
};
