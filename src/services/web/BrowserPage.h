#pragma once

#include "services/pages/ServicePage.h"
#include "services/web/WebView.h"

/// Opens a web address in the player's browser, and a bundled page in a `BrowserPage`.
void OpenAddress(engine::World& world, const std::string& url);

/// Stands in for the browser where a page ships with the game.
class BrowserPage : public ServicePage {
public:
    void Visit(const std::string& url);

private:
    engine::Ref<WebView> mView;
};
