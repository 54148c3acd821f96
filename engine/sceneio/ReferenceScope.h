#pragma once

#include <string_view>

namespace dv {

class GameObject;
class Scene;

// Where the object paths of one file start: at the roots of a scene being built ("Level1/Stop2"),
// or below the root of a prefab copy ("Body/Hand", with "." for the root itself).
struct ReferenceScope {
    const Scene* scene = nullptr;
    GameObject* root = nullptr;

    // The object at PATH, or nullptr.
    GameObject* Resolve(std::string_view path) const;
};

}  // namespace dv
