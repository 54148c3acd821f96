#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Scene.h"
#include "engine/sceneio/ReferenceScope.h"

namespace dv {

class Component;
class ComponentRegistry;
class GameObject;
class JsonPrefab;
class PrefabLibrary;
class Transform;
struct ComponentType;

// Turns the object entries of scene and prefab files into objects, in two passes: first every
// object and component, then every field, so references may point forward. It builds into a
// scene of its own that is never loaded, so nothing wakes, and only a complete result moves to
// the caller's scene; whatever a failed build made is freed with the builder. One build each.
class ObjectBuilder {
public:
    ObjectBuilder(const ComponentRegistry& registry, PrefabLibrary& library);
    ~ObjectBuilder();
    ObjectBuilder(const ObjectBuilder&) = delete;
    ObjectBuilder& operator=(const ObjectBuilder&) = delete;

    // Builds the objects of a scene file (DOCUMENT, read from FILE) into SCENE, which is not
    // loaded; false with ERROR, leaving nothing in SCENE.
    bool BuildScene(const nlohmann::json& document, const std::string& file, Scene& scene,
                    std::string& error);
    // Builds a copy of PREFAB into SCENE and returns its root; nullptr with ERROR.
    GameObject* BuildPrefab(const JsonPrefab& prefab, Scene& scene, std::string& error);
    // Builds the rest of an inactive instance that BuildScene placed as its bare ROOT (see
    // DeferredPrefab): PREFAB's components and children, then those of ENTRY, the instance's
    // entry in the scene file FILE under PARENTPATH. False with ERROR, adding nothing.
    bool BuildDeferred(const JsonPrefab& prefab, const nlohmann::json& entry,
                       const std::string& file, const std::string& parentPath, GameObject& root,
                       std::string& error);
    // Builds PREFAB once and throws the copy away: false with ERROR when its data is bad.
    bool CheckPrefab(const JsonPrefab& prefab, std::string& error);

private:
    // Where an entry comes from: its file, the scope of its references, its parent's path.
    struct Origin {
        const std::string* file;
        const ReferenceScope* scope;
        std::string parentPath;
    };
    // The fields of one component, set in the second pass.
    struct PendingFields {
        Component* component;
        const ComponentType* type;
        const nlohmann::json* fields;
        const std::string* file;
        std::string objectPath;
        const ReferenceScope* scope;
        bool fromSet;
    };

    template <class Work>
    bool Guarded(std::string& error, Work work);
    GameObject* BuildEntry(const nlohmann::json& entry, Transform* parent, const Origin& origin,
                           const std::string* name);
    GameObject* BuildInstance(const nlohmann::json& entry, Transform* parent, const Origin& origin,
                              const std::string* name);
    bool StartsInactive(const JsonPrefab& prefab, const nlohmann::json& entry, const Origin& origin,
                        const std::string& label);
    GameObject* PlaceDeferred(const JsonPrefab& prefab, const nlohmann::json& entry,
                              Transform* parent, const Origin& origin,
                              const std::string& instanceName);
    void TakeBack(GameObject& root, std::size_t children, std::size_t components);
    GameObject* ExpandPrefab(const JsonPrefab& prefab, Transform* parent, const Origin& origin,
                             const std::string* instanceName);
    void ApplyObjectKeys(const nlohmann::json& entry, GameObject& object, const std::string& file,
                         const std::string& path);
    void AddComponents(const nlohmann::json& entry, GameObject& object, const Origin& origin,
                       const std::string& path);
    void AddComponent(const nlohmann::json& data, GameObject& object, const Origin& origin,
                      const std::string& path);
    void QueueOverrides(const nlohmann::json& entry, GameObject& root, const Origin& origin,
                        const std::string& path);
    void ApplyEnabled(const nlohmann::json& data, Component& component, const ComponentType& type,
                      const std::string& file, const std::string& path);
    void BuildChildren(const nlohmann::json& entry, GameObject& object, const Origin& origin,
                       const std::string& path);
    void ApplyPendingFields();
    void ApplyFields(const PendingFields& pending);
    void ApplyField(const PendingFields& pending, const std::string& key,
                    const nlohmann::json& value);
    void MoveRootsTo(Scene& scene);
    std::string ReadName(const nlohmann::json& entry, const std::string& fallback,
                         const std::string& file, const std::string& parentPath);
    template <class V>
    bool ReadKey(const nlohmann::json& entry, std::string_view key, V& out, const std::string& file,
                 const std::string& path, std::string_view label = {});

    const ComponentRegistry& registry;
    PrefabLibrary& library;
    Scene building;
    std::deque<ReferenceScope> scopes;  // a deque: pending fields point at its elements
    std::vector<PendingFields> pending;
    std::vector<std::string> expanding;  // prefabs being expanded, outermost first
    const Scene* sceneRoots = nullptr;   // where "/Path" starts: set while a scene file builds
    // The scope of the scene file's own entries, whose inactive instances wait to be built.
    const ReferenceScope* sceneFileScope = nullptr;
};

}  // namespace dv
