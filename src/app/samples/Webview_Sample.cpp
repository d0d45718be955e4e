/*
 * Opens a web view on the address typed into the input field and fits it to a reference widget
 * once the page reports that it has loaded. Until then the view has small fixed margins, which
 * CB_Loaded replaces with those measured from the widget.
 */
#include "app/samples/Webview_Sample.h"

#include <fmt/core.h>

#include "services/Provider.h"

namespace {

constexpr int kFirstMargin = 5;

}  // namespace

void Webview_Sample::Declare(engine::Handlers<Webview_Sample>& handlers) {
    handlers.Add("OnClick_ShowWebview", &Webview_Sample::OnClick_ShowWebview);
    handlers.Add("OnClick_CloseWebview", &Webview_Sample::OnClick_CloseWebview);
}

void Webview_Sample::Load(const engine::Attributes& attributes) {
    attributes.Read("url", mInpUrl);
    attributes.Read("frame", mRTReferenceUI);
}

void Webview_Sample::OnClick_ShowWebview() {
    // The old view goes first, so repeated clicks do not pile up views.
    if (mWebView) mWebView->object().DestroyImmediate();
    mWebView = Provider<WebViews>(world()).Create("WebView");
    mWebView->Init([this](const std::string& message) { Log("Normal : " + message); },
                   [this](const std::string& error) { Log("Error : " + error); },
                   [this](const std::string& message) { CB_Loaded(message); });
    mWebView->LoadURL(mInpUrl->value());
    mWebView->SetMargins(kFirstMargin, kFirstMargin, kFirstMargin, kFirstMargin);
    mWebView->SetVisibility(true);
}

void Webview_Sample::CB_Loaded(const std::string& message) {
    Log("Load Complete : " + message);
    const ScreenMargins margins = MarginsRound(*mRTReferenceUI);
    const int right = platform::kLayoutWidth - margins.right;
    const int top = platform::kLayoutHeight - margins.top;
    // The corners run bottom-left, top-left, top-right, bottom-right; right and top were turned
    // from edge distances into coordinates.
    Log(fmt::format("({0}, {1}) ({0}, {3}) ({2}, {3}) ({2}, {1})", margins.left, margins.bottom, right, top));
    mWebView->SetMargins(margins.left, margins.top, margins.right, margins.bottom);
    Log(fmt::format("{} {} {} {}", margins.left, margins.top, margins.right, margins.bottom));
}

void Webview_Sample::OnClick_CloseWebview() {
    // OnDestroy also comes here, possibly without a view ever shown.
    if (mWebView) mWebView->object().Destroy();
}
