/*
 * Fills a note with one item's name and description, moves it to the given position and only then
 * shows it; it is closed through the hub, not by the note itself.
 */
#include "town/tools/ToolTipPopup.h"

#include "engine/ui/Label.h"
#include "player/ConstUtil.h"
#include "town/hub/PopupUIWnd.h"

void ToolTipPopup::Declare(engine::Handlers<ToolTipPopup>& handlers) {
    handlers.Add("ExitPopup", &ToolTipPopup::ExitPopup);
}

void ToolTipPopup::ShowToolTip(int itemId, float vPos_x, float vPos_y) {
    Child<engine::Label>("TitleLabel")->SetText(ConstUtil::GetItemName(itemId));
    Child<engine::Label>("ExplainLabel")->SetText(ConstUtil::GetItemDescription(itemId));
    object().position = {vPos_x, vPos_y};
    ShowPopup();
}

void ToolTipPopup::ExitPopup() { PopupUIWnd::instance().CloseUIWnd(); }
