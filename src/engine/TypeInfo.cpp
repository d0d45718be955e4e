/*
 * Makes readable, dotted names from the compiler's type names and counts out numbers for types.
 */
#include "engine/TypeInfo.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <memory>

namespace engine {

std::string FullTypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    // A name that can't be demangled is used raw.
    std::string name = readable ? readable.get() : type.name();
    for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at)) name.replace(at, 2, ".");
    return name;
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // Without a dot, npos + 1 wraps to 0 and the whole name is kept.
    return name.substr(name.rfind('.') + 1);
}

std::size_t NextTypeIndex() {
    static std::atomic<std::size_t> count = 0;
    return count++;
}

}  // namespace engine
