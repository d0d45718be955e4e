#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace engine {

/// Base of what a `Ref` can point to: it tells its references when it is gone.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    /// False from the moment of destruction; the memory itself lasts until the end of that frame.
    bool alive() const { return *alive_; }

protected:
    ~Referable() { Expire(); }
    void Expire() { *alive_ = false; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A weak pointer to an object or component that reads as empty once its target is destroyed.
/// Using an empty one throws, which ends the running handler and is reported as a miss.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* target) : target_(target) {
        if (target) alive_ = static_cast<const Referable*>(target)->alive_;
    }
    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return target_ && *alive_ ? target_ : nullptr; }
    operator T*() const { return get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!get()) ThrowEmptyRef(typeid(T*));
        return target_;
    }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace engine
