/*
 * Turns a parsed document into a finished tree by copying it out of Resources and rewriting the
 * copy, so the cached documents stay as they were read. Expansion goes from the leaves up: when a
 * Use is reached, its own children are already expanded. The prefab it names is then expanded by
 * the same recursion, what is left on the Use is merged into that object, and the object takes its
 * place.
 */
#include "engine/scene/loader/Prefab.h"

#include <algorithm>

#include "engine/scene/loader/Resources.h"

namespace engine {
namespace {

constexpr int kDeepestNesting = 32;
const std::string kStylesPath = "Styles";

using Parameters = std::vector<Node::Attribute>;

void Substitute(Node& node, const Parameters& parameters) {
    for (Node::Attribute& attribute : node.attributes) {
        std::string& text = attribute.value;
        // The search resumes behind the inserted value, so braces within a value are not replaced
        // in turn: with w=100, "{w}px" becomes "100px" and open moves from 0 to 3. An unknown name
        // stays as written.
        for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
            const std::string name = text.substr(open + 1, text.find('}', open) - open - 1);
            const auto parameter = std::ranges::find(parameters, name, &Node::Attribute::name);
            if (parameter != parameters.end()) text.replace(open, name.size() + 2, parameter->value);
            open += parameter != parameters.end() ? parameter->value.size() : 1;
        }
    }
    for (Node& child : node.children) Substitute(child, parameters);
}

Node& FindObject(Node& root, std::string_view path, const Node& asker) {
    const auto slash = path.find('/');
    for (Node& child : root.children) {
        const std::string* name = child.tag == "Object" ? child.Find("name") : nullptr;
        if (!name || *name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? child : FindObject(child, path.substr(slash + 1), asker);
    }
    asker.Fail("the prefab has no object \"" + std::string(path) + "\"");
}

/// Writes the attributes of `changes` over those of `target`, which answers for them from then on.
void Overwrite(Node& target, const Node& changes) {
    for (const Node::Attribute& attribute : changes.attributes) target.Set(attribute.name, attribute.value);
    target.file = changes.file;
    target.line = changes.line;
}

void Amend(Node& object, Node changes) {
    Overwrite(object, changes);
    for (Node& change : changes.children) {
        // Looked up anew for each change, since push_back may move the children. A component added
        // by one change is amended by a later one with the same tag.
        const auto existing = std::ranges::find(object.children, change.tag, &Node::tag);
        if (change.tag == "Set") {
            Node& target = FindObject(object, change.Take("path"), change);
            Amend(target, std::move(change));
        } else if (change.tag == "Object" || existing == object.children.end()) {
            object.children.push_back(std::move(change));
        } else {
            Overwrite(*existing, change);
            std::ranges::move(change.children, std::back_inserter(existing->children));
        }
    }
}

class Expander {
public:
    explicit Expander(Resources& resources) : resources_(resources) {}

    /// The file's root, with parameters taken out of `use`.
    Node ExpandFile(const std::string& path, Node& use, int nesting) {
        if (nesting > kDeepestNesting) use.Fail("the prefab " + path + " contains itself");
        // ExpandPrefab passes a Node without a file, so a missing top-level document is left to
        // Document, which throws its own error.
        if (use.file && !resources_.HasDocument(path)) use.Fail("there is no prefab \"" + path + "\"");
        Node root = resources_.Document(path);
        if (root.tag == "Prefab") {
            if (root.children.size() != 1) root.Fail("a prefab holds exactly one object");
            Parameters parameters = std::move(root.attributes);
            for (Node::Attribute& parameter : parameters) {
                // Taking the argument off the Use keeps it from reaching the root object, which is
                // overridden by whatever remains.
                if (use.Find(parameter.name)) parameter.value = use.Take(parameter.name);
            }
            // The temporary takes the child out before the assignment replaces root.children,
            // where it lives.
            root = Node(std::move(root.children.front()));
            // Done before Expand, so that a parameter can supply a nested prefab path or style
            // name.
            Substitute(root, parameters);
        }
        Expand(root, nesting);
        return root;
    }

private:
    void Expand(Node& node, int nesting) {
        for (Node& child : node.children) Expand(child, nesting);
        if (node.tag == "Use") {
            Node object = ExpandFile(node.Take("prefab"), node, nesting + 1);
            if (object.tag != "Object") node.Fail("the prefab's root is no <Object>");
            Amend(object, std::move(node));
            node = std::move(object);
        } else {
            ApplyStyle(node);
        }
    }

    // A style gives the attributes that the element lacks, and may itself name a style.
    void ApplyStyle(Node& node) {
        // Taking the name off lets a style's own style attribute come in and keep the loop going.
        // Nearer values win: if A has color=red and style=B, and B has color=blue and size=20, the
        // element gets red and 20.
        for (int steps = 0; node.Find("style"); ++steps) {
            const std::string name = node.Take("style");
            if (steps > kDeepestNesting) node.Fail("the style " + name + " is based on itself");
            for (const Node::Attribute& attribute : FindStyle(name, node).attributes) {
                if (attribute.name != "name" && !node.Find(attribute.name)) node.attributes.push_back(attribute);
            }
        }
    }

    const Node& FindStyle(const std::string& name, const Node& asker) {
        for (const Node& style : resources_.Document(kStylesPath).children) {
            if (const std::string* styleName = style.Find("name"); styleName && *styleName == name) return style;
        }
        asker.Fail("there is no style \"" + name + "\"");
    }

    Resources& resources_;
};

}  // namespace

Node ExpandPrefab(Resources& resources, const std::string& path) {
    Node noArguments;
    return Expander(resources).ExpandFile(path, noArguments, 0);
}

}  // namespace engine
