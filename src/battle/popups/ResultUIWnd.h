#pragma once

#include "core/MonoSingleton.h"
#include "engine/scene/Registry.h"

class AutoPopup;
class FailPopup;
class ItemGetPopup;
class PausePopup;
class ResultPopup;
class UIPopup;

/// The dimmed overlay of the battle scene, which owns every popup that a run can raise.
class ResultUIWnd : public Utils::MonoSingleton<ResultUIWnd> {
public:
    static void Declare(engine::Handlers<ResultUIWnd>& handlers);
    void AwakeSelf() override;
    void CreateUIObj();

    void ShowUIWnd();
    /// Hides the overlay, and with it whatever popup is in it.
    void CloswUIWnd();

    void ShowResultPopup(bool bShow);
    void ShowFailPopup(bool bShow);
    void ShowPasuePopup(bool bShow);
    void ShowAutoPopup(bool bShow);
    void ShowItemGetPopup(bool bShow, int id, int count);
    bool CheckIsEnableItemGetPopup() const;

    void ReturnHouse();
    /// The result's ad has been watched.
    void Result2xReward();

    engine::Ref<AutoPopup> mAutoPopup;

private:
    void ShowOrClose(UIPopup& popup, bool bShow);

    engine::Ref<engine::GameObject> mGo;
    engine::Ref<engine::GameObject> blackImg;
    engine::Ref<ResultPopup> mResultPopup;
    engine::Ref<FailPopup> mFailPopup;
    engine::Ref<ItemGetPopup> mItemGetPopup;
    engine::Ref<PausePopup> mPausePopup;
};
