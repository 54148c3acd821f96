/*
 * Stores what ObjectBuilder needs to finish a prefab instance and hands it over when BuildInto is
 * called.
 */
#include "engine/sceneio/DeferredPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/sceneio/ObjectBuilder.h"

namespace dv {

// The registry, library and prefab are held by reference and must outlive this object; the entry,
// file and path are its own.
DeferredPrefab::DeferredPrefab(const ComponentRegistry& componentRegistry, PrefabLibrary& prefabs,
                               const JsonPrefab& placed, nlohmann::json instanceEntry,
                               std::string sceneFile, std::string placedUnder)
    : registry(componentRegistry),
      library(prefabs),
      prefab(placed),
      entry(std::move(instanceEntry)),
      file(std::move(sceneFile)),
      parentPath(std::move(placedUnder)) {}

void DeferredPrefab::BuildInto(GameObject& object) {
    ObjectBuilder builder(registry, library);
    std::string error;
    // The caller gets no result, so a failure shows only in the log.
    if (!builder.BuildDeferred(prefab, entry, file, parentPath, object, error)) {
        spdlog::error("Building '{}' on its first use failed: {}", object.Name(), error);
    }
}

}  // namespace dv
