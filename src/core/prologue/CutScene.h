#pragma once

#include <vector>

#include "engine/ui/Widget.h"

enum class CutSceneAniType { Fade, Move, Scale };

/// One movement of one picture.
struct Cut {
    engine::Ref<engine::Widget> mCutSceneImg;
    CutSceneAniType eCutSceneAniType = CutSceneAniType::Fade;
    float duration = 0;
    engine::Vec2 startPos;
    engine::Vec2 endPos;
    engine::Vec2 startScale;
    engine::Vec2 endScale;
    float startAlpha = 0;
    float endAlpha = 0;
    /// The wait before the next cut starts, whether or not this one has ended.
    float delay = 0;
    float aniValue = 0;
    /// The picture is put at its start values before the prologue begins.
    bool bInit = true;

    void Init() { *this = {.aniValue = aniValue, .bInit = bInit}; }
    void PlayFade();
};

/// One illustrated page of the prologue. It holds <Cut picture type from to duration delay init/> elements.
class CutScene : public engine::Component {
public:
    /// Its alpha fades the whole page.
    engine::Ref<engine::GameObject> mPanel;
    std::vector<Cut> mCutSceneList;

    void Load(const engine::Attributes& attributes) override;
    void CutSceneInit();
    void Play();

private:
    engine::Routine PlayRoutine();
};
