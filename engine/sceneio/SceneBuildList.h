#pragma once

#include <filesystem>
#include <string>

namespace dv {

class ComponentRegistry;
class PrefabLibrary;
class SceneManager;

// The game's scenes in build order, as content/scenes/build.json lists them:
//   ["Boot", "MainMenu", "GamePlay"]   (build indices 0, 1, 2; each scene in NAME.json beside it)
class SceneBuildList {
public:
    // Appends the scenes listed in LISTFILE to MANAGER's build list, in order, as JSON scene
    // sources. False with ERROR, adding none, when the list is bad or a scene file is missing.
    static bool AddTo(SceneManager& manager, const std::filesystem::path& listFile,
                      const ComponentRegistry& registry, PrefabLibrary& library,
                      std::string& error);
};

}  // namespace dv
