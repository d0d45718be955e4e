#pragma once

#include <array>

#include "core/MonoSingleton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

/// The town's window: the house or the front yard behind the menu, and the device's back key.
///
/// Attributes: fadeImg, bg, yardText, yardIcon, houseOnly and yardOnly (paths); house and yard (the two backdrops).
class GameUIWnd : public Utils::MonoSingleton<GameUIWnd> {
public:
    static void Declare(engine::Handlers<GameUIWnd>& handlers);
    void Load(const engine::Attributes& attributes) override;
    void Awake() override;
    void Update() override;

    /// Goes out to the yard or back in, behind a fade.
    void ChangeRoom();
    void ShowOldAutoHatchPopup();
    void ShowNewAutoHatchPopup();
    /// Writes the town's texts in the current language.
    void RefreshText();
    void ButtonPress();

private:
    void BackKey();
    engine::Routine ChangeRoomRoutine();
    engine::Routine FadeRoutine(float to);
    void ChangeBg();

    engine::Ref<engine::Sprite> fadeImg;
    engine::Ref<engine::Sprite> bg;
    engine::Ref<engine::Label> yardText;
    engine::Ref<engine::Sprite> yardIcon;
    std::array<std::string, 2> bgSprite;
    /// What each of the two places has besides its backdrop.
    std::array<engine::Ref<engine::GameObject>, 2> mScenery;
    bool bFrontYard = false;
    bool bChange = false;
    bool bScreenWasOpen = false;
    float fTime = 0;
};
