#pragma once

#include <vector>

#include "engine/scene/World.h"
#include "services/web/PageText.h"
#include "services/web/WebView.h"

/// A web view that shows a page's text and links and runs none of its code; a link is how a page sends a message.
class TextWebView final : public WebView {
public:
    void Init(Callback onMessage, Callback onError, Callback onLoaded) override;
    void LoadURL(const std::string& url) override;
    void SetVisibility(bool visible) override { Child("Page")->SetActive(visible); }
    void SetMargins(int left, int top, int right, int bottom) override;

private:
    engine::Routine LoadRoutine(std::string url);
    void Follow(const std::string& href);
    void LayOut();
    /// Gives the block's height.
    float AddBlock(const PageBlock& block, engine::GameObject& content, float top);

    Callback mOnMessage, mOnError, mOnLoaded;
    std::string mUrl;
    std::vector<PageBlock> mBlocks;
    engine::Rect mArea = engine::kScreenRect;
    engine::RoutineId mLoading = 0;
};

/// Makes `TextWebView`s.
class TextWebViews final : public WebViews {
public:
    explicit TextWebViews(engine::World& world) : mWorld(world) {}

    engine::Ref<WebView> Create(const std::string& objectName) override;

private:
    engine::World& mWorld;
};
