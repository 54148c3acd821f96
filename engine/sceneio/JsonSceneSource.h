#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/SceneSource.h"

namespace dv {

class ComponentRegistry;
class PrefabLibrary;

// A scene of the build list read from content/scenes/NAME.json.
class JsonSceneSource : public SceneSource {
public:
    // The scene in FILE, with components from REGISTRY and prefabs from LIBRARY (both must
    // outlive the source).
    JsonSceneSource(std::filesystem::path sceneFile, const ComponentRegistry& componentRegistry,
                    PrefabLibrary& prefabs);

    // Reads and parses the file, anew at each load, so that an edited file shows on the next.
    bool Prepare(std::string& error) override;
    // Creates the file's objects in SCENE (not loaded: nothing wakes); on failure none is left.
    bool Build(Scene& scene, std::string& error) override;

    // The scene file this source reads.
    const std::filesystem::path& File() const { return file; }

private:
    std::filesystem::path file;
    const ComponentRegistry& registry;
    PrefabLibrary& library;
    std::optional<nlohmann::json> document;
};

}  // namespace dv
