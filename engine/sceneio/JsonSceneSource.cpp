/*
 * Loads a scene in two steps, parsing the file in Prepare and making objects from the parsed
 * document in Build, which then drops it.
 */
#include "engine/sceneio/JsonSceneSource.h"

#include "engine/sceneio/JsonFile.h"
#include "engine/sceneio/ObjectBuilder.h"

namespace dv {

JsonSceneSource::JsonSceneSource(std::filesystem::path sceneFile,
                                 const ComponentRegistry& componentRegistry, PrefabLibrary& prefabs)
    : file(std::move(sceneFile)), registry(componentRegistry), library(prefabs) {}

bool JsonSceneSource::Prepare(std::string& error) {
    document.reset();
    nlohmann::json parsed;
    if (!JsonFile::Read(file, parsed, error)) return false;
    document = std::move(parsed);
    return true;
}

bool JsonSceneSource::Build(Scene& scene, std::string& error) {
    // A Build without a Prepare, or a second Build after one, finds no document and parses the
    // file itself.
    if (!document && !Prepare(error)) return false;
    const std::string shownFile = file.string();
    ObjectBuilder builder(registry, library);
    const bool built = builder.BuildScene(*document, shownFile, scene, error);
    // The objects hold what they need; the parsed text is not kept between loads.
    document.reset();
    return built;
}

}  // namespace dv
