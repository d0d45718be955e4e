/*
 * Checks the in-game browser from its text functions up to whole pages. ReadPageText and
 * ResolveLink are tested as plain functions on tables of cases. The fixture tests start the game:
 * one gives a web view prepared answers through the virtual device's http and collects what its
 * three callbacks report, the other opens the pages that ship with the game and expects no web
 * request at all.
 */
#include "ServicesTest.h"
#include "engine/ui/Widget.h"
#include "services/Provider.h"
#include "services/web/Addresses.h"
#include "services/web/BrowserPage.h"
#include "services/web/PageText.h"

namespace {

using enum PageBlock::Kind;
using testing::ElementsAre;

TEST(PageTextTest, KeepsWhatAPageSaysAndSurvivesBrokenMarkup) {
    // In the first case title and script text is dropped, a br tag ends the paragraph, and
    // &#50508; becomes 알, while the unknown &zz; stays as written.
    const std::pair<const char*, std::vector<PageBlock>> cases[] = {
        {"<title>No</title><H1 class=x>A &amp; <b>B</b></H1><script>if (a<b) no()</script> one\n  two<br/>&#50508; "
         "&zz;",
         {{Heading, "A & B"}, {Paragraph, "one two"}, {Paragraph, "알 &zz;"}}},
        {"<!-- a > b -->See <a id=1 HREF='/x?a=1&amp;b=2'>this</a><a name=top>anchor</a>",
         {{Paragraph, "See"}, {Link, "this", "/x?a=1&b=2"}, {Paragraph, "anchor"}}},
        {"cut <a href=\"", {{Paragraph, "cut"}}},
        {"<><style>never closed", {}},
        {"&<!--", {{Paragraph, "&"}}},
        {"<", {}},
    };
    for (const auto& [html, blocks] : cases) EXPECT_EQ(ReadPageText(html), blocks) << html;
}

TEST(PageTextTest, ResolvesLinks) {
    // In the first case the slash inside the query is no folder, so z replaces y; in the third the
    // colon after t=1 does not make a scheme.
    const std::array<const char*, 3> cases[] = {
        {"https://a.test/x/y?q=/", "z", "https://a.test/x/z"},
        {"https://a.test", "z", "https://a.test/z"},
        {"https://a.test/x/y", "/z?t=1:2", "https://a.test/z?t=1:2"},
        {"https://a.test/x", "//b.test", "https://b.test"},
        {"https://a.test/x?q", "?r", "https://a.test/x?r"},
        {"https://a.test/x", "http://b.test/", "http://b.test/"},
    };
    for (const auto& [base, href, address] : cases) EXPECT_EQ(ResolveLink(base, href), address);
}

using WebViewTest = ServicesTest;

TEST_F(WebViewTest, FollowsLinksInsideItsMarginsAndPassesOnMessagesAndErrors) {
    device().http.Answer("https://a.test/first", {200, "<a href=second>Next</a>"});
    device().http.Answer("https://a.test/second",
                         {200, "<a href=file:///etc/passwd>Out</a><a href=message:hi>Send</a>"});
    game.Start();
    std::vector<std::string> heard;
    const auto hear = [&](const char* kind) {
        return [&heard, kind](const std::string& text) { heard.push_back(kind + text); };
    };
    const auto view = Provider<WebViews>(game.world()).Create("View");
    view->Init(hear("message "), hear("error "), hear("loaded "));
    view->SetMargins(10, 200, 110, 400);
    view->SetVisibility(true);
    view->LoadURL("https://a.test/first");
    // The refused file address leaves the second page up, which is why "Send" can still be found
    // after "Out".
    for (const char* link : {"\"Next\"", "\"Out\"", "\"Send\""}) {
        game.Until(link);
        game.Tap(link);
    }
    EXPECT_THAT(heard, ElementsAre("loaded https://a.test/first", "loaded https://a.test/second",
                                   "error not a web address", "message hi"));

    const ScreenMargins margins = MarginsRound(*view->Child<engine::Widget>("Page"));
    EXPECT_THAT(margins, testing::FieldsAre(10, 200, 110, 400));
}

TEST_F(WebViewTest, EveryBundledPageShowsWithoutAMiss) {
    game.Start();
    const auto pages = device().files.List("Pages");
    // An empty list would let the loop below pass without checking a page.
    ASSERT_FALSE(pages.empty());
    for (const std::filesystem::path page : pages) {
        // The stem drops the folder and the extension, leaving the page's name to follow the
        // scheme.
        OpenAddress(game.world(), std::string(kBundledScheme) + page.stem().string());
        game.Until("BrowserPage/Webview/Page/View/Heading");
        game.Wait(0.1);
        game.Back();
        EXPECT_FALSE(game.IsVisible("Webview")) << page;
    }
    EXPECT_THAT(device().http.requests, testing::IsEmpty());
}

}  // namespace
