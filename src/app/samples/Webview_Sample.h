/*
 * Holds one web view that two click handlers create and destroy; the end of the sample takes the
 * same closing path, so the view goes with it.
 */
#pragma once

#include "app/samples/Sample.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Widget.h"
#include "services/web/WebView.h"

/// Shows a typed address in a web view. Attributes: url, frame.
class Webview_Sample : public Sample {
public:
    static void Declare(engine::Handlers<Webview_Sample>& handlers);

    void Load(const engine::Attributes& attributes) override;
    void OnDestroy() override { OnClick_CloseWebview(); }
    void OnClick_ShowWebview();
    void OnClick_CloseWebview();

private:
    void CB_Loaded(const std::string& message);

    engine::Ref<engine::TextInput> mInpUrl;
    engine::Ref<engine::Widget> mRTReferenceUI;
    // Empty until the first click on show.
    engine::Ref<WebView> mWebView;
};
