/*
 * Reads fuzzed text as a page and checks its blocks.
 */
#include "Fuzz.h"
#include "services/web/PageText.h"

void Fuzz(std::string_view text) {
    for (const PageBlock& block : ReadPageText(text)) {
        Require(!block.text.empty(), "every block says something");
        Require((block.kind == PageBlock::Kind::Link) != block.href.empty(), "links, and only they, lead somewhere");
        // The results are dropped: here only an exception or a crash counts.
        ResolveLink("https://example.org/news/today?page=1#top", block.href);
        ResolveLink(block.href, block.text);
    }
}
