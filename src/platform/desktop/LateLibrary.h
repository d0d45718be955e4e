#pragma once

#include <dlfcn.h>

#include <optional>

namespace platform {

/// A shared library opened while the game runs rather than with the program, so that starting needs none of the
/// libraries that it brings. It stays loaded: threads or data that it starts may outlive its last use.
class LateLibrary {
public:
    explicit LateLibrary(const char* name) : mHandle(dlopen(name, RTLD_NOW | RTLD_LOCAL)) {}

    /// Looks the function up by its name; one that is missing leaves the library incomplete.
    template <class Function>
    void Find(Function& function, const char* name) {
        function = mHandle ? reinterpret_cast<Function>(dlsym(mHandle, name)) : nullptr;
        mComplete = mComplete && function;
    }
    bool complete() const { return mHandle && mComplete; }

private:
    void* mHandle;
    bool mComplete = true;
};

/// The table of a library's functions, which `find` fills, made at the first call: null when the library or any of
/// the functions is missing.
template <class Table>
const Table* LoadLibraryTable(const char* name, void (*find)(LateLibrary&, Table&)) {
    static const std::optional<Table> table = [&]() -> std::optional<Table> {
        LateLibrary library(name);
        Table functions{};
        find(library, functions);
        return library.complete() ? std::optional(functions) : std::nullopt;
    }();
    return table ? &*table : nullptr;
}

}  // namespace platform
