#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace dv {

class ComponentRegistry;
class GameObject;
class JsonPrefab;
class Prefab;

// The prefabs of one folder (content/prefabs), each read from NAME.json on first use and kept.
// Objects hold plain pointers to its prefabs: the library outlives the engine's scenes.
class PrefabLibrary {
public:
    // Prefabs are FOLDER/NAME.json; their components come from REGISTRY.
    PrefabLibrary(std::filesystem::path folder, const ComponentRegistry& registry);
    ~PrefabLibrary();
    PrefabLibrary(const PrefabLibrary&) = delete;
    PrefabLibrary& operator=(const PrefabLibrary&) = delete;

    // The prefab NAME ("Soldier"), read and checked by building it once on first use; nullptr
    // with ERROR when it is missing or its data is bad. Needs a running engine.
    const Prefab* Get(std::string_view name, std::string& error);
    // The same for game code: logs the error and returns nullptr.
    const Prefab* Find(std::string_view name);
    // The prefab NAME read and parsed but not checked: builders expand it in place, reporting
    // its faults where they are. nullptr with ERROR.
    const JsonPrefab* Load(std::string_view name, std::string& error);

    // Notes that OBJECT waits for content built from this library's prefabs (see
    // DeferredPrefab): whatever still waits when the library goes is built then, while its
    // prefabs are still there.
    void AddWaiting(GameObject& object);

    // The folder the prefab files are read from.
    const std::filesystem::path& Folder() const { return folder; }

private:
    enum class Check { NotYet, Running, Passed, Failed };
    struct Entry {
        std::unique_ptr<JsonPrefab> prefab;
        std::string error;
        Check check = Check::NotYet;
    };

    Entry& Lookup(std::string_view name);
    std::unique_ptr<JsonPrefab> Read(const std::string& name, std::string& error);

    std::filesystem::path folder;
    const ComponentRegistry& registry;
    std::map<std::string, Entry, std::less<>> entries;
    std::vector<Ref<GameObject>> waiting;
};

}  // namespace dv
