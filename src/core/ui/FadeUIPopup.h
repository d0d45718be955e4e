#pragma once

#include "core/ui/UIPopup.h"
#include "engine/ui/Sprite.h"

/// A full-screen overlay that fades a colour in and out again, each way in the given time.
class FadeUIPopup : public UIPopup {
public:
    engine::Ref<engine::Sprite> fadeImg;
    float fValue = 0;

    void CreateUIObj() override;
    void FadeLight(float fDuration) { Fade(engine::kWhite, fDuration); }
    void FadeBlack(float fDuration) { Fade(engine::kBlack, fDuration); }

private:
    void Fade(engine::Color color, float fDuration);
    engine::Routine FadeRoutine(float fDuration);
};
