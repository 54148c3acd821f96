/*
 * Reads the list of scene names and registers one JSON scene source per name with the scene
 * manager. The work runs in stages: parse the file, check the names, check that each scene file
 * exists, and only then touch the manager. Each stage returns at its first fault with a message
 * that names the list file or comes from the JSON reader.
 */
#include "engine/sceneio/SceneBuildList.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/LogSafe.h"
#include "engine/core/NameInFolder.h"
#include "engine/core/SceneManager.h"
#include "engine/sceneio/JsonFile.h"
#include "engine/sceneio/JsonSceneSource.h"
#include "engine/sceneio/ValueReader.h"

namespace dv {

namespace {
// Scene names are flat: a file of the build list's own folder, never a path out of it.
bool IsSceneName(const nlohmann::json& item) {
    // This test has to come first, since get_ref throws when the value is not a string.
    if (!item.is_string()) return false;
    const std::string& name = item.get_ref<const std::string&>();
    return IsNameInFolder(name) && name.find('/') == std::string::npos;
}

bool ReadNames(const nlohmann::json& list, const std::string& file, std::vector<std::string>& names,
               std::string& error) {
    if (!list.is_array()) {
        error = file + ": expected a list of scene names, got " + ValueReader::Show(list);
        return false;
    }
    // An empty list passes, and AddTo then succeeds without adding a scene.
    for (const nlohmann::json& item : list) {
        if (!IsSceneName(item)) {
            error = file + ": expected a scene name, got " + ValueReader::Show(item);
            return false;
        }
        // Names are compared exactly, so "Boot" and "boot" count as two scenes. NAMES must come in
        // empty, or its old contents would count as duplicates.
        if (std::find(names.begin(), names.end(), item.get<std::string>()) != names.end()) {
            error = file + ": scene '" + LogSafe(item.get<std::string>()) + "' is listed twice";
            return false;
        }
        names.push_back(item.get<std::string>());
    }
    return true;
}
}  // namespace

bool SceneBuildList::AddTo(SceneManager& manager, const std::filesystem::path& listFile,
                           const ComponentRegistry& registry, PrefabLibrary& library,
                           std::string& error) {
    nlohmann::json list;
    std::vector<std::string> names;
    if (!JsonFile::Read(listFile, list, error)) return false;
    if (!ReadNames(list, listFile.string(), names, error)) return false;
    const std::filesystem::path folder = listFile.parent_path();
    // This loop stays apart from the one that adds: if "Boot" has a file and "MainMenu" has none,
    // a merged loop would have added "Boot" before failing.
    for (const std::string& name : names) {
        if (!std::filesystem::is_regular_file(folder / (name + ".json"))) {
            error = LogSafe(listFile.string(), 400) + ": scene '" + LogSafe(name) +
                    "' has no file " + LogSafe((folder / (name + ".json")).string(), 400);
            return false;
        }
    }
    for (const std::string& name : names) {
        manager.AddToBuild(
            name, std::make_unique<JsonSceneSource>(folder / (name + ".json"), registry, library));
    }
    return true;
}

}  // namespace dv
