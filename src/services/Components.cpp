/*
 * Registers the component types of the services with the engine's registry: first the managers and
 * the notification service, then the popups, then the pages and web views. A further type needs
 * its header included here and a place in one of these lists.
 */
#include "services/Components.h"

#include "services/AdManager.h"
#include "services/NotiManager.h"
#include "services/OfferwallMgr.h"
#include "services/ads/PromotionPage.h"
#include "services/dialogs/AccessTermsPopup.h"
#include "services/dialogs/ExitPopup.h"
#include "services/dialogs/ReviewPopup.h"
#include "services/dialogs/UpdatePopup.h"
#include "services/offerwall/OfferPage.h"
#include "services/pages/ListPage.h"
#include "services/web/BrowserPage.h"
#include "services/web/TextWebView.h"

void RegisterServices(engine::Registry& registry) {
    registry.Add<AdManager, OfferwallMgr, NotiManager, NotificationService>();
    registry.Add<AccessTermsPopup, ExitPopup, ReviewPopup, UpdatePopup>();
    registry.Add<ServicePage, PromotionPage, OfferPage, ListPage, BrowserPage, TextWebView>();
}
