#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace dv {

class GameObject;
class Transform;

// Something attached to a game object. Plain components have no hooks; Behaviour adds them.
class Component : public Object {
public:
    GameObject& GetGameObject() const { return *owner; }
    Transform& GetTransform() const;
    bool IsHeldByPause() const override;

    // The first component of type T on the same object, or nullptr.
    template <class T>
    T* GetComponent() const;
    // The first T on this object or its ancestors, nearest first.
    template <class T>
    T* GetComponentInParent() const;
    // Every T on this object and its descendants, depth first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // True once Awake ran (or would have, for a component without hooks).
    bool IsAwake() const { return awake; }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Engine;
    friend class ObjectLifecycle;
    GameObject* owner = nullptr;
    bool awake = false;
};

}  // namespace dv

#include "engine/core/GameObject.h"

namespace dv {

template <class T>
T* Component::GetComponent() const {
    return owner->template GetComponent<T>();
}

template <class T>
T* Component::GetComponentInParent() const {
    return owner->template GetComponentInParent<T>();
}

template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner->template GetComponentsInChildren<T>(includeInactive);
}

}  // namespace dv
