/*
 * Keeps one prefab's parsed JSON and makes copies of it, with a new ObjectBuilder for every Build,
 * so that no queued fields or scopes carry over from one copy to the next.
 */
#include "engine/sceneio/JsonPrefab.h"

#include "engine/sceneio/ObjectBuilder.h"

namespace dv {

JsonPrefab::JsonPrefab(std::string prefabName, std::string sourceFile, nlohmann::json rootEntry,
                       const ComponentRegistry& componentRegistry, PrefabLibrary& prefabs)
    : Prefab(std::move(prefabName)),
      file(std::move(sourceFile)),
      root(std::move(rootEntry)),
      registry(componentRegistry),
      library(prefabs) {}

GameObject* JsonPrefab::Build(Scene& scene, std::string& error) const {
    ObjectBuilder builder(registry, library);
    return builder.BuildPrefab(*this, scene, error);
}

}  // namespace dv
