#pragma once

#include <type_traits>

#include "engine/core/Assert.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectRegistry.h"

namespace dv {

// A non-owning reference to a game object or component that tests false once its target was
// destroyed (after the end-of-frame destruction, as the game expects of a destroyed singleton).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr(target) {
        if (target != nullptr) id = static_cast<const Object*>(target)->Id();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // The target, or nullptr when there is none or it was destroyed.
    T* Get() const { return ptr != nullptr && ObjectRegistry::IsAlive(id) ? ptr : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        T* target = Get();
        DV_ASSERT(target != nullptr, "dereferencing a Ref whose object is gone");
        return target;
    }
    T& operator*() const { return *operator->(); }

    // Same target, alive or not; a null Ref equals only another null Ref.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return RawId() == other.RawId();
    }
    bool operator==(const T* other) const { return Get() == other; }

    ObjectId RawId() const { return id; }

private:
    T* ptr = nullptr;
    ObjectId id{};
};

}  // namespace dv
