#pragma once

#include <vector>

#include "core/prologue/CutScene.h"

/// Plays the prologue's pages one after the other, then loads the town. It holds <Page path fadeOut/> elements.
class CutSceneManager : public engine::Component {
public:
    std::vector<engine::Ref<CutScene>> mCutScene;
    std::vector<float> fadeOutDuration;
    float nextCutDelay = 0;
    std::size_t currentCutNum = 0;

    void Load(const engine::Attributes& attributes) override;
    void Awake() override;
    void PlayNextCutScene();

private:
    engine::Routine PanelFadeOutRoutine();
};
