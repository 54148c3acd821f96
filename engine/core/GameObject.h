#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/Object.h"
#include "engine/core/PauseMode.h"
#include "engine/core/SceneStructure.h"

namespace dv {

class Component;
class DeferredContent;
class Scene;
class Transform;

// A named thing in a scene: a transform, a tag, a layer, an active flag and components.
// Created with Create and freed by Destroy; the engine owns it.
class GameObject : public Object {
public:
    ~GameObject() override;

    // A new empty object in SCENE (the active scene by default), at the origin.
    static GameObject* Create(std::string name, Scene* scene = nullptr);

    const std::string& Name() const { return name; }
    void SetName(std::string value) {
        name = std::move(value);
        // Find's answers depend on names.
        SceneStructure::Changed();
    }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) {
        tag = std::move(value);
        SceneStructure::Changed();
    }
    bool CompareTag(std::string_view value) const { return tag == value; }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    bool ActiveSelf() const { return activeSelf; }
    // Active itself, under active parents, in a loaded scene.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    PauseMode GetPauseMode() const { return pauseMode; }
    void SetPauseMode(PauseMode mode) {
        pauseMode = mode;
        SceneStructure::PauseChanged();
    }
    // True while the game is paused and this object's mode (its own, else the nearest parent's
    // that does not inherit; Pausable at the root) is Pausable.
    bool IsHeldByPause() const override;
    // Whether a pause holds this object (its mode resolved through the parents), paused or not.
    bool IsPausable() const;

    Transform& GetTransform() const { return *transform; }
    Scene* GetScene() const { return scene; }

    // Adds a component; on an active object its Awake and OnEnable run before this returns.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* Attach(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (auto* match = ComponentCast<T>::From(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components) {
            if (auto* match = ComponentCast<T>::From(component.get())) found.push_back(match);
        }
        return found;
    }
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    // The parent's object, or nullptr for a root.
    GameObject* ParentObject() const;
    // This object and everything below it, depth first; inactive branches are left out unless
    // INCLUDEINACTIVE.
    std::vector<GameObject*> SelfAndDescendants(bool includeInactive) const;

    // Leaves CONTENT to be built into this inactive object when it is first switched on or
    // looked into by path (Transform::Find, a reference of scene data). Walks of what is below
    // (SelfAndDescendants, GetComponentsInChildren, FindObjectsOfType) do not build it.
    void DeferContent(std::unique_ptr<DeferredContent> content);
    bool HasDeferredContent() const { return deferred != nullptr; }
    // Builds the deferred content now, once; nothing without any.
    void BuildDeferredContent();

    // Calls the method named METHOD on every behaviour of this object that has one; false if
    // none had it.
    bool SendMessage(std::string_view method);

    // The first active object named NAME in the loaded scenes, or nullptr.
    static GameObject* Find(std::string_view name);
    // The first active object tagged TAG, or nullptr.
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    // Every object of the loaded scenes, depth first, scene by scene.
    static std::vector<GameObject*> AllInLoadedScenes(bool includeInactive);

private:
    friend class Engine;
    friend class ObjectLifecycle;
    GameObject(std::string name, Scene* scene);

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    PauseMode pauseMode = PauseMode::Inherit;
    // The mode resolved through the parents, valid while SceneStructure::PauseVersion() is
    // pauseResolvedAt: every behaviour asks it three times a frame while the game is paused.
    mutable std::uint64_t pauseResolvedAt = 0;
    mutable bool resolvedPausable = true;
    Scene* scene = nullptr;
    Transform* transform = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    std::unique_ptr<DeferredContent> deferred;
    std::size_t storageIndex = 0;
};

}  // namespace dv

namespace dv {

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* at = this; at != nullptr; at = at->ParentObject()) {
        if (auto* match = at->GetComponent<T>()) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    for (const GameObject* object : SelfAndDescendants(includeInactive)) {
        auto more = object->GetComponents<T>();
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

}  // namespace dv

namespace dv {

namespace detail {
// Every T of the loaded scenes in walk order, kept until the scenes' structure changes: systems
// and game code look components up by type every frame, and a fresh walk casts every component
// of every object. Valid until the next structural change.
template <class T>
const std::vector<T*>& ObjectsOfType(bool includeInactive) {
    struct Found {
        std::uint64_t version = 0;
        std::vector<T*> components;
    };
    static Found cache[2];
    Found& found = cache[includeInactive ? 1 : 0];
    const std::uint64_t version = SceneStructure::Version();
    if (found.version == version) return found.components;
    found.components.clear();
    for (GameObject* object : GameObject::AllInLoadedScenes(includeInactive)) {
        for (const auto& component : object->Components()) {
            if (auto* match = ComponentCast<T>::From(component.get()))
                found.components.push_back(match);
        }
    }
    found.version = version;
    return found.components;
}
}  // namespace detail

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    const std::vector<T*>& found = detail::ObjectsOfType<T>(includeInactive);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    return detail::ObjectsOfType<T>(includeInactive);
}

}  // namespace dv

// Most users of a game object reach for its transform.
#include "engine/core/Transform.h"
