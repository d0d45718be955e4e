#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

/// Pixels from each edge of the screen.
struct ScreenMargins {
    int left, top, right, bottom;
};

ScreenMargins MarginsRound(const engine::Widget& frame);

/// A web page shown inside the game. Destroying its object ends it.
class WebView : public engine::Component {
public:
    using Callback = std::function<void(const std::string&)>;

    /// The callbacks get a message that the page sends, an error, and the address of a page that has loaded.
    virtual void Init(Callback onMessage, Callback onError, Callback onLoaded) = 0;
    virtual void LoadURL(const std::string& url) = 0;
    virtual void SetVisibility(bool visible) = 0;
    /// In pixels from the screen's edges.
    virtual void SetMargins(int left, int top, int right, int bottom) = 0;

    /// Sets the margins that make it cover `frame`.
    void Cover(const engine::Widget& frame);
};

/// The service that makes web views.
class WebViews {
public:
    virtual ~WebViews() = default;

    /// A hidden one on a new object; empty when none can be made.
    virtual engine::Ref<WebView> Create(const std::string& objectName) = 0;
};
