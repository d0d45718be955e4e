/*
 * Fades a beam sprite in from clear to opaque after a short dark pause; ShowFlashLight sizes and
 * places it, and a routine raises its alpha.
 */
#include "town/popups/FlashLightUI.h"

#include "engine/scene/World.h"
#include "engine/ui/Widget.h"

namespace {

constexpr float kDarkSeconds = 0.2f;

}  // namespace

void FlashLightUI::ShowFlashLight(float aniTime, int height, engine::Vec2 vPos) {
    engine::Widget& beam = *object().widget();
    beam.SetHeight(static_cast<float>(height));
    beam.color = engine::kWhite.WithAlpha(0);
    object().position = vPos;
    object().Restart();
    StartRoutine(FadeInRoutine(aniTime));
}

engine::Routine FlashLightUI::FadeInRoutine(float aniTime) {
    co_await engine::Seconds(kDarkSeconds);
    // `alpha` refers to the widget's own colour, so each step shows directly: a 0.02 s frame of a
    // 0.5 s fade adds 0.04.
    for (float& alpha = object().widget()->color.a; alpha < 1; alpha += world().deltaTime() / aniTime) {
        co_await engine::NextFrame();
    }
}
