#pragma once

#include <string>
#include <utility>

#include "engine/core/MathTypes.h"

namespace dv {

class GameObject;
class Scene;
class Transform;

// A template of objects that Instantiate copies into the running scene. Scene data provides
// them from files; tests and tools may write them in code.
class Prefab {
public:
    explicit Prefab(std::string prefabName) : name(std::move(prefabName)) {}
    virtual ~Prefab() = default;

    const std::string& Name() const { return name; }

    // Makes the objects (inactive, in SCENE, which is not loaded) and returns the root, or
    // nullptr with ERROR set.
    virtual GameObject* Build(Scene& scene, std::string& error) const = 0;

    // A copy at the template's own pose, in the active scene.
    GameObject* Instantiate() const;
    // A copy under PARENT, keeping the template's local pose.
    GameObject* Instantiate(Transform* parent) const;
    // A copy at the world POSITION and ROTATION, under PARENT when given.
    GameObject* Instantiate(const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr) const;

private:
    GameObject* BuildCopy() const;
    std::string name;
};

}  // namespace dv
