#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/loader/Document.h"

namespace engine {

/// Typed access to one element of a scene file. A field keeps its value when its attribute is absent; a value that
/// cannot be read, or an attribute that nobody reads, is a `LoadError`.
class Attributes {
public:
    /// Paths in the attributes are relative to `object`.
    explicit Attributes(const Node& node, GameObject* object = nullptr) : node_(node), object_(object) {}

    bool Has(std::string_view name) const { return node_.Find(name) != nullptr; }

    void Read(std::string_view name, std::string& field) const;
    void Read(std::string_view name, bool& field) const;
    void Read(std::string_view name, int& field) const;
    void Read(std::string_view name, float& field) const;
    /// "x y", or one number for both.
    void Read(std::string_view name, Vec2& field) const;
    /// "#rrggbb" or "#rrggbbaa".
    void Read(std::string_view name, Color& field) const;
    /// "top-left" to "bottom-right", with "center" in the middle.
    void Read(std::string_view name, Pivot& field) const;
    /// Lists are separated by spaces or commas.
    void Read(std::string_view name, std::vector<float>& field) const;
    void Read(std::string_view name, std::vector<Vec2>& field) const;
    void Read(std::string_view name, std::vector<Color>& field) const;
    /// The object at a path, or its component.
    template <class T>
    void Read(std::string_view name, Ref<T>& field) const {
        GameObject* target = ReadObject(name);
        if (!target) return;
        if constexpr (std::is_same_v<T, GameObject>) {
            field = target;
        } else {
            field = target->GetComponent<T>();
            if (!field) Fail(std::string(name) + " names an object without the right component");
        }
    }
    template <class T>
    void Read(std::string_view name, std::optional<T>& field) const {
        if (const std::string* text = Text(name); text && !text->empty()) Read(name, field.emplace());
    }
    /// An enumeration whose members, from 0 up, are called `names`.
    template <class Enum>
    void ReadEnum(std::string_view name, Enum& field, std::initializer_list<std::string_view> names) const {
        if (const auto index = ReadChoice(name, names)) field = static_cast<Enum>(*index);
    }
    template <class T>
    T Get(std::string_view name, T fallback = {}) const {
        Read(name, fallback);
        return fallback;
    }

    /// Reads each child element called `tag`, in order.
    void ForEach(std::string_view tag, const std::function<void(const Attributes&)>& read) const;

    [[noreturn]] void Fail(std::string_view problem) const { node_.Fail(problem); }
    /// Fails on the first attribute that nothing has read, which is most likely a slip of the pen.
    void RejectUnreadAttributes() const;
    /// The same for attributes and child elements.
    void RejectUnread() const;

private:
    const std::string* Text(std::string_view name) const;
    GameObject* ReadObject(std::string_view name) const;
    std::optional<int> ReadChoice(std::string_view name, std::initializer_list<std::string_view> names) const;
    [[noreturn]] void FailValue(std::string_view name, std::string_view expected) const;

    const Node& node_;
    GameObject* object_;
    mutable std::uint64_t readAttributes_ = 0;
    mutable std::vector<std::string> readTags_;
};

}  // namespace engine
