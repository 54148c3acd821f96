/*
 * Finds the object that a path in a scene or prefab file refers to. Resolve picks the starting
 * point, and FindFromRoots matches the first segment against the scene's roots before
 * Transform::Find takes the rest. Describe words the same choice for messages, so a change to one
 * must be made in the other.
 */
#include "engine/sceneio/ReferenceScope.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace dv {

namespace {
GameObject* FindBelow(const GameObject& start, std::string_view path) {
    Transform* found = start.GetTransform().Find(path);
    return found != nullptr ? &found->GetGameObject() : nullptr;
}

GameObject* FindFromRoots(const Scene& scene, std::string_view path) {
    const std::size_t slash = path.find('/');
    // For "Level1/Stop2" the slash is at 6, so the head is "Level1" and "Stop2" is searched below
    // it. Without a slash the head is the whole path.
    const std::string_view head = path.substr(0, slash);
    // Like Transform::Find: a later root of the same name is tried when the first has no match.
    for (GameObject* root : scene.RootObjects()) {
        if (root->Name() != head) continue;
        if (slash == std::string_view::npos) return root;
        if (GameObject* found = FindBelow(*root, path.substr(slash + 1))) return found;
    }
    return nullptr;
}
}  // namespace

GameObject* ReferenceScope::Resolve(std::string_view path) const {
    const bool fromScene = path.starts_with('/');
    if (fromScene) path.remove_prefix(1);
    if (path.empty()) return nullptr;
    // With both pointers set, a plain path stays below the prefab root, while "/Canvas/HUD" goes
    // on to the scene as "Canvas/HUD". Only here does "." mean the root itself.
    if (root != nullptr && !fromScene) return path == "." ? root : FindBelow(*root, path);
    return scene != nullptr ? FindFromRoots(*scene, path) : nullptr;
}

std::string_view ReferenceScope::Describe(std::string_view path) const {
    if (path.starts_with('/')) {
        return scene != nullptr ? "a path starting with '/' starts at a root of the scene"
                                : "a path starting with '/' needs a scene: this prefab copy is "
                                  "not placed by a scene file";
    }
    return root != nullptr ? "paths start below the prefab root"
                           : "paths start at a root of the scene";
}

}  // namespace dv
