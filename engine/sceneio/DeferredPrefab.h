#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/DeferredContent.h"

namespace dv {

class ComponentRegistry;
class JsonPrefab;
class PrefabLibrary;

// The rest of an inactive prefab instance that a scene file places: the prefab's components and
// children and the instance's own, built into the instance's root (which the scene already
// holds, named, posed and inactive) when it is first switched on or looked into. The gameplay
// scene places every level so; only the one that plays is built.
class DeferredPrefab : public DeferredContent {
public:
    // PREFAB (kept by LIBRARY, which outlives the scene) placed by ENTRY of the scene file FILE
    // under PARENTPATH ("" at the top).
    DeferredPrefab(const ComponentRegistry& registry, PrefabLibrary& library,
                   const JsonPrefab& prefab, nlohmann::json entry, std::string file,
                   std::string parentPath);

    // Builds the contents; bad data is logged and leaves the object as it was.
    void BuildInto(GameObject& object) override;

private:
    const ComponentRegistry& registry;
    PrefabLibrary& library;
    const JsonPrefab& prefab;
    nlohmann::json entry;
    std::string file;
    std::string parentPath;
};

}  // namespace dv
