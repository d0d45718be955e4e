#include "services/web/BrowserPage.h"

#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "services/Provider.h"
#include "services/web/Addresses.h"

BrowserPage* OpenAddress(engine::World& world, const std::string& url) {
    if (!url.starts_with(kBundledScheme)) {
        world.device().system.OpenUrl(url);
        return nullptr;
    }
    auto* page = ServicePage::Show<BrowserPage>(world, "Prefabs/Services/BrowserPage");
    if (!page) return nullptr;
    page->Visit(url);
    // A page that closed at once, for want of a view, is on its way out.
    return page->object().activeSelf() ? page : nullptr;
}

void BrowserPage::Visit(const std::string& url) {
    // The game's name heads the page in the page's own language.
    Child<engine::Label>("Sheet/Ribbon/Title")->SetText(IsKoreanBundledPage(url) ? "퀜들" : "Quendle");
    mView = Provider<WebViews>(world()).Create("Webview");
    if (!mView) return Close();
    mView->Init([this](const std::string&) { Close(); },
                [this, url](const std::string& error) { world().Miss(url + ": " + error); },
                [this](const std::string&) { mView->SetVisibility(true); });
    mView->Cover(*Child<engine::Widget>("Frame"));
    mView->LoadURL(url);
    // It comes and goes with this page.
    mView->object().SetParent(&object());
}
