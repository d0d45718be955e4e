/*
 * Fades an overlay in and out by a routine that steps the alpha frame by frame.
 */
#include "core/ui/FadeUIPopup.h"

#include "engine/scene/World.h"

void FadeUIPopup::CreateUIObj() {
    if (BeginSetUp()) Bind(fadeImg, "Img");
}

void FadeUIPopup::Fade(engine::Color color, float fDuration) {
    // This has to come first, since it binds fadeImg, which is used below. On later calls
    // BeginSetUp gives false and nothing is bound again.
    CreateUIObj();
    ShowPopup();
    fadeImg->color = color.WithAlpha(0);
    StartRoutine(FadeRoutine(fDuration));
}

engine::Routine FadeUIPopup::FadeRoutine(float fDuration) {
    while (fadeImg->color.a < 1) {
        fadeImg->color.a = fValue;
        fValue += world().deltaTime() / fDuration;
        co_await engine::NextFrame();
    }
    while (fadeImg->color.a > 0) {
        fadeImg->color.a = fValue;
        fValue -= world().deltaTime() / fDuration;
        co_await engine::NextFrame();
    }
}
