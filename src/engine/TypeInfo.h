#pragma once

#include <cstddef>
#include <string>
#include <typeinfo>

namespace engine {

/// A class's name with its namespaces joined by dots: "NS_ConstItem.ConstItem".
std::string FullTypeName(const std::type_info& type);
/// A class's name without its namespaces: "ConstItem".
std::string ShortTypeName(const std::type_info& type);

std::size_t NextTypeIndex();

/// A small number that stands for the type `T` throughout the process.
template <class T>
std::size_t TypeIndex() {
    static const std::size_t index = NextTypeIndex();
    return index;
}

}  // namespace engine
