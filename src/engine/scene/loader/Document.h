#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A scene, prefab, skeleton or clip file that cannot be used; the text names the file and line.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One element of an XML file, with the place it came from.
struct Node {
    struct Attribute {
        std::string name;
        std::string value;
    };

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Node> children;
    std::shared_ptr<const std::string> file;
    int line = 0;

    /// The attribute's text; null when it is absent.
    const std::string* Find(std::string_view name) const;
    void Set(const std::string& name, const std::string& value);
    /// Removes an attribute and gives its text, empty when it is absent.
    std::string Take(std::string_view name);
    [[noreturn]] void Fail(std::string_view problem) const;
};

/// The root element of `xml`; `file` is for error messages.
Node ParseDocument(std::string_view xml, const std::string& file);

}  // namespace engine
