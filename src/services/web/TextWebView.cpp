/*
 * Shows a web page as a column of labels and buttons. LoadURL starts a routine that gets the page
 * from the bundled files or over HTTP, turns it into blocks and has LayOut build an object for
 * each. A link's click goes to Follow, which loads another page or passes a message to the owner.
 * The blocks stay in mBlocks, so SetMargins can lay out the same page again. A failed load leaves
 * the old page and its address in place.
 */
#include "services/web/TextWebView.h"

#include <fmt/core.h>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "services/web/Addresses.h"

using engine::GameObject;
using engine::Label;
using engine::Vec2;

namespace {

constexpr float kPadding = 24;
constexpr float kGap = 14;
constexpr float kGapAboveHeading = 14;
/// A short page is filled out with a picture.
constexpr float kRoomForOrnament = 200;
constexpr float kSmallestSide = 160;
constexpr std::size_t kMostBlocks = 400;
constexpr std::size_t kLargestPageBytes = 512 * 1024;

const char* PrefabOf(PageBlock::Kind kind) {
    if (kind == PageBlock::Kind::Heading) return "Prefabs/Services/Web/Heading";
    return kind == PageBlock::Kind::Link ? "Prefabs/Services/Web/Link" : "Prefabs/Services/Web/Paragraph";
}

platform::HttpResponse ReadBundled(const platform::Files& files, const std::string& url) {
    const auto html = files.Read(fmt::format("Pages/{}.xml", url.substr(kBundledScheme.size())));
    return html ? platform::HttpResponse{200, *html} : platform::HttpResponse{.error = "no such page"};
}

}  // namespace

engine::Ref<WebView> TextWebViews::Create(const std::string& objectName) {
    GameObject* object = mWorld.Instantiate("Prefabs/Services/Web/View", nullptr, objectName);
    return object ? object->GetComponent<WebView>() : nullptr;
}

void TextWebView::Init(Callback onMessage, Callback onError, Callback onLoaded) {
    mOnMessage = std::move(onMessage);
    mOnError = std::move(onError);
    mOnLoaded = std::move(onLoaded);
}

void TextWebView::LoadURL(const std::string& url) {
    // Stopping the load in progress means that only the newest address can report back or replace
    // the page.
    StopRoutine(mLoading);
    mLoading = StartRoutine(LoadRoutine(url));
}

engine::Routine TextWebView::LoadRoutine(std::string url) {
    // Waiting a frame keeps the callbacks out of the LoadURL call itself, and lets a link's click
    // finish before LayOut destroys that link.
    co_await engine::NextFrame();
    // This error stands for an address that neither branch below takes.
    platform::HttpResponse response{.error = "not a web address"};
    if (url.starts_with(kBundledScheme)) {
        response = ReadBundled(world().device().files, url);
    } else if (platform::IsWebAddress(url)) {
        const auto call = world().device().http.Send({.url = url, .maxBodyBytes = kLargestPageBytes});
        co_await engine::Until([&] { return call->Poll() != nullptr; });
        response = *call->Poll();
    }
    if (!response.ok()) {
        if (mOnError) mOnError(response.error.empty() ? fmt::format("status {}", response.status) : response.error);
        co_return;
    }
    mUrl = url;
    mBlocks = ReadPageText(response.body);
    // The min matters because resize would pad a shorter list with empty blocks.
    mBlocks.resize(std::min(mBlocks.size(), kMostBlocks));
    LayOut();
    if (mOnLoaded) mOnLoaded(url);
}

void TextWebView::Follow(const std::string& href) {
    if (!href.starts_with(kMessageScheme)) return LoadURL(ResolveLink(mUrl, href));
    if (mOnMessage) mOnMessage(href.substr(kMessageScheme.size()));
}

void TextWebView::SetMargins(int left, int top, int right, int bottom) {
    const auto point = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; };
    // Y grows upwards, so the bottom margin moves min and the top margin moves max.
    mArea = {engine::kScreenRect.min + point(left, bottom), engine::kScreenRect.max - point(right, top)};
    // Margins that meet or cross still leave 160 a side: with min.x at 500 and max.x at 400, max.x
    // becomes 660.
    mArea.max = {std::max(mArea.max.x, mArea.min.x + kSmallestSide),
                 std::max(mArea.max.y, mArea.min.y + kSmallestSide)};
    LayOut();
}

void TextWebView::LayOut() {
    const Vec2 inner = mArea.size() - Vec2{kPadding, kPadding} * 2;
    Child("Page")->position = mArea.center();
    Child<engine::Widget>("Page")->SetSize(mArea.size());
    Child<engine::Widget>("Page/Track")->SetHeight(inner.y);

    GameObject& view = *Child("Page/View");
    // Brings the view back to the top of the page, wherever it had been scrolled to.
    view.position = {};
    view.panel()->clipOffset = {};
    view.panel()->clipSize = inner;
    while (view.childCount() > 0) view.child(0).DestroyImmediate();
    float top = inner.y / 2;
    for (const PageBlock& block : mBlocks) {
        if (block.kind != PageBlock::Kind::Paragraph && view.childCount() > 0) top -= kGapAboveHeading;
        top -= AddBlock(block, view, top) + kGap;
    }
    // The sum is the height left over. With inner.y 600 and 450 used up, top is -150 and 150 is
    // left, too little for the ornament.
    Child("Page/Ornament")->SetActive(top + inner.y / 2 >= kRoomForOrnament);
}

float TextWebView::AddBlock(const PageBlock& block, GameObject& content, float top) {
    const engine::Ref<GameObject> object = world().Instantiate(PrefabOf(block.kind), &content);
    object->widget()->SetWidth(content.panel()->width());
    Label& label = *object->GetComponentInChildren<Label>();
    label.SetText(block.text);
    if (auto* link = object->GetComponent<engine::Button>()) {
        // The address is copied because the next load replaces mBlocks.
        link->onClick.Connect(*this, [this, href = block.href] { Follow(href); });
    } else {
        label.SetHeight(label.printedSize().y);
    }
    const float height = object->widget()->height();
    // The position is the block's middle: with top at 300, a block 40 high sits at 280.
    object->position = {0, top - height / 2};
    return height;
}
