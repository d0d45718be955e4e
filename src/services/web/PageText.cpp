/*
 * Turns HTML into a flat list of blocks and resolves the links in it. ReadPageText walks from tag
 * to tag, handing the text between them to a BlockWriter as it stands, and each tag as a possible
 * end of the open block. Entities and blanks are dealt with when a block closes, so a sentence
 * broken up by inline tags is still treated as one. A tag or comment that is never closed runs to
 * the end of the text.
 */
#include "services/web/PageText.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <optional>

#include "platform/Unicode.h"

namespace {

using Kind = PageBlock::Kind;

constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::size_t kLongestEntity = 10;

// Changes ASCII letters alone and keeps the length, so a position found in the result is also
// valid in the text it came from.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return lower;
}

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

/// The character that an entity's name or number stands for.
std::optional<char16_t> EntityCharacter(std::string_view name) {
    constexpr std::pair<std::string_view, char16_t> kNamed[] = {{"amp", '&'},  {"lt", '<'},    {"gt", '>'},
                                                                {"quot", '"'}, {"apos", '\''}, {"nbsp", ' '}};
    for (const auto& [known, character] : kNamed) {
        if (name == known) return character;
    }
    if (!name.starts_with('#')) return std::nullopt;
    const bool hex = name.starts_with("#x");
    std::uint16_t code = 0;
    const auto [end, error] =
        std::from_chars(name.data() + (hex ? 2 : 1), name.data() + name.size(), code, hex ? 16 : 10);
    // A number above 65535 doesn't fit the 16-bit code and fails; that entity, like one for a
    // control character, stays in the text as written.
    return error == std::errc() && code >= ' ' ? std::optional<char16_t>(code) : std::nullopt;
}

/// The text with its entities spelt out and each run of blanks made one space.
std::string Plain(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // With amp as the name, end is 4: the name is the 3 characters after the ampersand, and
        // adding 4 leaves the loop's own step to pass the semicolon. An ampersand with no
        // semicolon within ten characters is ordinary text.
        const std::size_t end = text[at] == '&' ? text.substr(at, kLongestEntity).find(';') : text.npos;
        if (const auto character = end == text.npos ? std::nullopt : EntityCharacter(text.substr(at + 1, end - 1))) {
            plain += platform::ToUtf8({&*character, 1});
            at += end;
        } else if (kBlanks.find(text[at]) == kBlanks.npos) {
            plain += text[at];
        } else if (!plain.empty() && plain.back() != ' ') {
            plain += ' ';
        }
    }
    // If there is nothing but spaces, the search gives npos, and adding 1 wraps it to 0, which
    // empties the text.
    return plain.erase(plain.find_last_not_of(' ') + 1);
}

std::string Href(std::string_view tag) {
    constexpr std::string_view kAttribute = "href=";
    const std::size_t at = Lower(tag).find(kAttribute);
    if (at == tag.npos) return {};
    const std::string_view value = tag.substr(at + kAttribute.size());
    if (!value.starts_with('"') && !value.starts_with('\''))
        return Plain(value.substr(0, value.find_first_of(kBlanks)));
    // Without a closing quote, npos - 1 still exceeds the value's length, so the rest of the tag
    // is taken.
    return Plain(value.substr(1, value.find(value[0], 1) - 1));
}

/// Gathers text into blocks as the tags go by.
class BlockWriter {
public:
    void Text(std::string_view text) { mOpen.text += text; }

    void Tag(std::string_view name, std::string_view whole) {
        if (name == "a") {
            Begin(Kind::Link, Href(whole));
        } else if (IsOneOf(name, {"h1", "h2", "h3", "h4", "h5", "h6"})) {
            Begin(Kind::Heading);
        } else if (IsOneOf(name, {"/a", "/h1", "/h2", "/h3", "/h4", "/h5", "/h6", "p", "/p", "br", "div", "/div", "li",
                                  "/li", "tr", "hr"})) {
            Begin(Kind::Paragraph);
        }
    }

    std::vector<PageBlock> Finish() {
        Begin(Kind::Paragraph);
        return std::move(mBlocks);
    }

private:
    void Begin(Kind kind, std::string href = {}) {
        mOpen.text = Plain(mOpen.text);
        if (!mOpen.text.empty()) mBlocks.push_back(mOpen);
        // A link without an address is kept as a paragraph.
        mOpen = {kind == Kind::Link && href.empty() ? Kind::Paragraph : kind, {}, std::move(href)};
    }

    PageBlock mOpen;
    std::vector<PageBlock> mBlocks;
};

}  // namespace

std::vector<PageBlock> ReadPageText(std::string_view html) {
    const std::string lower = Lower(html);
    const auto find = [&](std::string_view what, std::size_t from) {
        return std::min(lower.find(what, from), lower.size());
    };
    BlockWriter writer;
    for (std::size_t at = 0; at < html.size();) {
        const std::size_t open = find("<", at);
        writer.Text(html.substr(at, open - at));
        if (open == html.size()) break;

        // Either way close rests on the final bracket, hence the 2 added for a comment's
        // three-character end.
        std::size_t close = lower.compare(open, 4, "<!--") == 0 ? find("-->", open) + 2 : find(">", open);
        const std::string_view tag = html.substr(open + 1, close - open - 1);
        // Searching from 1 keeps the slash of a closing tag in the name: /p stays /p, while br/
        // becomes br.
        const std::string name = Lower(tag.substr(0, tag.find_first_of(" \t\r\n/", 1)));
        if (IsOneOf(name, {"script", "style", "title"})) close = find(">", find("</" + name, close));
        writer.Tag(name, tag);
        at = close + 1;
    }
    return writer.Finish();
}

std::string ResolveLink(std::string_view base, std::string_view href) {
    const std::size_t mark = href.find_first_of(":/?#");
    const std::size_t scheme = base.find("://");
    // A colon ahead of any slash, question mark or hash means that href has its own scheme; a/b:c
    // has none.
    if ((mark != href.npos && href[mark] == ':') || scheme == base.npos) return std::string(href);
    if (href.starts_with("//")) return std::string(base.substr(0, scheme + 1)).append(href);
    if (href.starts_with('#')) return std::string(base.substr(0, base.find('#')));

    base = base.substr(0, base.find_first_of("?#"));
    if (href.starts_with('?')) return std::string(base).append(href);
    const std::size_t path = std::min(base.find('/', scheme + 3), base.size());
    if (href.starts_with('/')) return std::string(base.substr(0, path)).append(href);
    // The max keeps the cut from falling inside the scheme's slashes when the base has no path.
    // From the page /c/d, the link e gives /c/e.
    return std::string(base.substr(0, std::max(path, base.rfind('/')))).append("/").append(href);
}
