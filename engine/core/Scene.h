#pragma once

#include <string>
#include <utility>
#include <vector>

namespace dv {

class GameObject;

// One loaded (or loading) scene: a name, its place in the build list, and its root objects.
class Scene {
public:
    Scene(std::string sceneName, int index) : name(std::move(sceneName)), buildIndex(index) {}

    const std::string& Name() const { return name; }
    // 0 boot, 1 main menu, 2 gameplay; -1 for scenes outside the build list.
    int BuildIndex() const { return buildIndex; }
    // Objects of a scene that is not loaded yet (still loading, or a prefab being built) are
    // inactive: they wake when the scene is activated or when they move into a loaded one.
    bool IsLoaded() const { return loaded; }
    const std::vector<GameObject*>& RootObjects() const { return roots; }

private:
    friend class Engine;
    friend class SceneManager;
    std::string name;
    int buildIndex;
    bool loaded = false;
    std::vector<GameObject*> roots;
};

}  // namespace dv
