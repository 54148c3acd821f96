#pragma once

#include <string_view>

namespace dv {

class GameObject;
class Scene;

// Where the object paths of one file start: at the roots of a scene being built ("Level1/Stop2"),
// or below the root of a prefab copy ("Body/Hand", with "." for the root itself). A path with a
// leading '/' ("/Canvas/HUD") starts at the scene's roots from either, so a prefab placed by a
// scene file can reach what the scene holds outside it; a copy built on its own has no scene.
struct ReferenceScope {
    const Scene* scene = nullptr;
    GameObject* root = nullptr;

    // The object at PATH, or nullptr.
    GameObject* Resolve(std::string_view path) const;
    // Where PATH starts, for messages: "paths start below the prefab root" ...
    std::string_view Describe(std::string_view path) const;
};

}  // namespace dv
