/*
 * Names the handlers that buttons call; both are virtual, so a subclass's override runs.
 */
#include "core/ui/UIPopup.h"

#include "core/SoundManager.h"

void UIPopup::Declare(engine::Handlers<UIPopup>& handlers) {
    handlers.Add("ButtonPress", &UIPopup::ButtonPress);
    handlers.Add("ClosePopup", &UIPopup::ClosePopup);
}

void UIPopup::ButtonPress() { SoundManager::instance().ButtonPress(); }
