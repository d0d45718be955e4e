/*
 * Reads an item id and a tip position from the attributes, and passes both to the hub's tooltip
 * when the ShowToolTip handler runs.
 */
#include "town/house/DecoItemButton.h"

#include "engine/scene/Attributes.h"
#include "town/hub/PopupUIWnd.h"

void DecoItemButton::Declare(engine::Handlers<DecoItemButton>& handlers) {
    handlers.Add("ShowToolTip", &DecoItemButton::ShowToolTip);
}

void DecoItemButton::Load(const engine::Attributes& attributes) {
    attributes.Read("item", ItemId);
    attributes.Read("tipAt", vPos);
}

void DecoItemButton::ShowToolTip() { PopupUIWnd::instance().ShowToolTipPopup(ItemId, vPos); }
