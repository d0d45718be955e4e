#pragma once

#include <string>
#include <string_view>
#include <vector>

/// One piece of what a web page says.
struct PageBlock {
    enum class Kind { Heading, Paragraph, Link };

    Kind kind = Kind::Paragraph;
    std::string text;
    std::string href = {};

    bool operator==(const PageBlock&) const = default;
};

/// The headings, paragraphs and links of a page, in order. Any text is accepted; scripts and styles are left out.
std::vector<PageBlock> ReadPageText(std::string_view html);

/// The address that a link leads to from the page at `base`.
std::string ResolveLink(std::string_view base, std::string_view href);
