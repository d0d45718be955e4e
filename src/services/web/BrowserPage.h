#pragma once

#include "services/pages/ServicePage.h"
#include "services/web/WebView.h"

class BrowserPage;

/// Opens a web address in the player's browser, and a bundled page in a `BrowserPage`, which it returns (null for the
/// browser, or when the page couldn't be built).
BrowserPage* OpenAddress(engine::World& world, const std::string& url);

/// Stands in for the browser where a page ships with the game.
class BrowserPage : public ServicePage {
public:
    void Visit(const std::string& url);

private:
    engine::Ref<WebView> mView;
};
