#pragma once

#include <string>

#include "collection/CollectionTypes.h"
#include "core/ui/UIPopup.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

/// The action bar under the collection's screens: a line of help, No and Yes. Its context says what the two do.
class ChoicePopup : public UIPopup {
public:
    static void Declare(engine::Handlers<ChoicePopup>& handlers);

    void CreateUIObj() override;
    /// Slides the bar up into view.
    void ShowPopup() override;
    /// Sets No and Yes, of which one without a name hides, and takes the bar off the screen for `ShowPopup`.
    void SetButton(const std::string& ButtonName1, const std::string& ButtonName2, engine::Vec2 vPos1,
                   engine::Vec2 vPos2, PopupType popupType);
    void SetPopupSize(int width, int height);
    void SetExplain(const std::string& text);

    /// No.
    void OnClickButton1();
    /// Yes.
    void OnClickButton2();

    void Update() override;

    PopupType ePopupType = PopupType::None;

private:
    struct Choice {
        engine::Ref<engine::Sprite> button;
        engine::Ref<engine::Label> label;

        void Set(const std::string& name, engine::Vec2 position) const;
    };

    void ShowUpgradeCost();
    void ShowSaleTotal();

    engine::Ref<engine::Sprite> mBack;
    engine::Ref<engine::Label> mExplain;
    Choice mNo;
    Choice mYes;
    engine::Tween mSlide;
};
