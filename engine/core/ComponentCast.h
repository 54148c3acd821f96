#pragma once

#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace dv {

class Component;

// Component, named through T so that a use of its type waits for T: GameObject.h includes this
// before Component is complete.
template <class>
struct LaterComponent {
    using Type = Component;
};

// dynamic_cast<T*> of a component, its answer kept per dynamic type: a cast compares type names
// along the hierarchy, and lookups by type (GetComponent, FindObjectsOfType) run over hundreds of
// components many times a frame. Same answer as the cast; main thread only.
template <class T>
class ComponentCast {
public:
    static T* From(Component* component) {
        if constexpr (!std::is_base_of_v<Component, T>) {
            // An interface beside Component (a pointer handler): a cross-cast, not a walk down.
            return dynamic_cast<T*>(component);
        } else {
            if (component == nullptr) return nullptr;
            const typename LaterComponent<T>::Type& object = *component;
            const std::type_info* type = &typeid(object);
            auto [known, added] = IsT().try_emplace(type, false);
            if (added) known->second = dynamic_cast<T*>(component) != nullptr;
            return known->second ? static_cast<T*>(component) : nullptr;
        }
    }

private:
    // Keyed by the type_info's address: the same address is always the same type, so the
    // kept answer is right even where one type had two records.
    static std::unordered_map<const std::type_info*, bool>& IsT() {
        static std::unordered_map<const std::type_info*, bool> answers;
        return answers;
    }
};

}  // namespace dv
