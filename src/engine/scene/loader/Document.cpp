/*
 * Parses XML text into a tree of `Node` values that keep their file and line, so that later errors
 * can name the place. `ParseDocument` lets pugixml read the text, and `Converter` copies the
 * elements in document order. Every problem leaves through `Node::Fail` as a `LoadError`.
 */
#include "engine/scene/loader/Document.h"

#include <algorithm>
#include <pugixml.hpp>

namespace engine {
namespace {

/// Turns the parser's elements into nodes, counting lines as it moves forward through the text.
class Converter {
public:
    Converter(std::string_view xml, const std::string& file) : xml_(xml), file_(std::make_shared<std::string>(file)) {}

    Node At(std::ptrdiff_t offset) {
        const std::size_t end = std::min(static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)), xml_.size());
        for (; counted_ < end; ++counted_) line_ += xml_[counted_] == '\n';
        return {{}, {}, {}, file_, line_};
    }

    Node Convert(const pugi::xml_node& element) {
        Node node = At(element.offset_debug());
        node.tag = element.name();
        for (const pugi::xml_attribute& attribute : element.attributes()) {
            // The parser accepts repeated attributes, so they are caught here.
            if (node.Find(attribute.name())) node.Fail(std::string(attribute.name()) + " is given twice");
            node.attributes.push_back({attribute.name(), attribute.value()});
        }
        for (const pugi::xml_node& child : element.children()) {
            // pugixml drops comments and blank text by default, so what is left besides elements
            // is real text.
            if (child.type() != pugi::node_element) At(child.offset_debug()).Fail("stray text");
            node.children.push_back(Convert(child));
        }
        return node;
    }

private:
    std::string_view xml_;
    std::shared_ptr<const std::string> file_;
    std::size_t counted_ = 0;
    int line_ = 1;
};

}  // namespace

// The pointer leads into `attributes`, so `Set` and `Take` can invalidate it.
const std::string* Node::Find(std::string_view name) const {
    const auto match = std::ranges::find(attributes, name, &Attribute::name);
    return match == attributes.end() ? nullptr : &match->value;
}

void Node::Set(const std::string& name, const std::string& value) {
    // Removes the old value first, so a name stays unique; the new one goes to the end.
    Take(name);
    attributes.push_back({name, value});
}

std::string Node::Take(std::string_view name) {
    const auto match = std::ranges::find(attributes, name, &Attribute::name);
    // An absent attribute and an empty one both give an empty string; `Find` tells them apart.
    if (match == attributes.end()) return {};
    std::string value = std::move(match->value);
    attributes.erase(match);
    return value;
}

void Node::Fail(std::string_view problem) const {
    throw LoadError(*file + ":" + std::to_string(line) + ": " + std::string(problem));
}

Node ParseDocument(std::string_view xml, const std::string& file) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    Converter converter(xml, file);
    // Text without any root element fails here too, so `Convert` gets a real element.
    if (!result) converter.At(result.offset).Fail(result.description());
    return converter.Convert(document.document_element());
}

}  // namespace engine
