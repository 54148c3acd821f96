#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Prefab.h"

namespace dv {

class ComponentRegistry;
class PrefabLibrary;

// A prefab read from content/prefabs/NAME.json: one object entry, in the format of scene files,
// whose references start below its root. Each Build makes a fresh, independent copy.
class JsonPrefab : public Prefab {
public:
    // PREFABNAME's template: ROOTENTRY as read from SOURCEFILE; nested prefabs come from PREFABS.
    JsonPrefab(std::string prefabName, std::string sourceFile, nlohmann::json rootEntry,
               const ComponentRegistry& componentRegistry, PrefabLibrary& prefabs);

    // A copy in SCENE (not loaded, so nothing wakes); nullptr with ERROR, leaving nothing.
    GameObject* Build(Scene& scene, std::string& error) const override;

    // The file it was read from, as messages name it.
    const std::string& File() const { return file; }
    // Its root object entry.
    const nlohmann::json& Root() const { return root; }

private:
    std::string file;
    nlohmann::json root;
    const ComponentRegistry& registry;
    PrefabLibrary& library;
};

}  // namespace dv
