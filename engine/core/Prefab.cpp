/*
 * Copies a template in two steps: BuildCopy makes the objects in the staging scene, then the root
 * moves to the active scene or under a parent. When Build fails, the error is logged and the
 * caller gets nullptr.
 */
#include "engine/core/Prefab.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace dv {

GameObject* Prefab::BuildCopy() const {
    std::string error;
    GameObject* root = Build(Engine::Current().Scenes().StagingScene(), error);
    if (root == nullptr) spdlog::error("Instantiate of '{}' failed: {}", name, error);
    return root;
}

GameObject* Prefab::Instantiate() const {
    GameObject* root = BuildCopy();
    if (root != nullptr) Engine::Current().MoveToScene(*root, Engine::Current().Scenes().Active());
    return root;
}

GameObject* Prefab::Instantiate(Transform* parent) const {
    // Nothing below moves the copy into the active scene, so a null PARENT has to take the other
    // overload.
    if (parent == nullptr) return Instantiate();
    GameObject* root = BuildCopy();
    if (root != nullptr) root->GetTransform().SetParent(parent, false);
    return root;
}

GameObject* Prefab::Instantiate(const Vector3& position, const Quaternion& rotation,
                                Transform* parent) const {
    GameObject* root = BuildCopy();
    if (root == nullptr) return nullptr;
    // Posed while still asleep in the staging scene, so that Awake already sees the pose.
    Transform& transform = root->GetTransform();
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    if (parent != nullptr) {
        // Keeps the world pose set above: position x = 12 under an unrotated, unscaled parent at x
        // = 10 becomes local x = 2.
        transform.SetParent(parent, true);
    } else {
        Engine::Current().MoveToScene(*root, Engine::Current().Scenes().Active());
    }
    return root;
}

}  // namespace dv
