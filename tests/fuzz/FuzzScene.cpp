// A scene file of the content folder: read and built with the engine's components into a
// scene that is not loaded, then destroyed; a file that fails leaves nothing behind.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/sceneio/ComponentRegistry.h"
#include "engine/sceneio/JsonSceneSource.h"
#include "engine/sceneio/PrefabLibrary.h"
#include "engine/setup/EngineComponents.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

struct SceneWorld {
    SceneWorld() {
        dv::RegisterEngineComponents(registry);
        std::filesystem::create_directories(dv::fuzz::ScratchFolder() / "prefabs");
    }

    dv::ComponentRegistry registry;
    dv::PrefabLibrary library{dv::fuzz::ScratchFolder() / "prefabs", registry};
    dv::Engine engine;
};

SceneWorld& World() {
    static SceneWorld world;
    return world;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    dv::fuzz::SilenceLog();
    World();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SceneWorld& world = World();
    const auto file = dv::fuzz::ScratchFolder() / "Fuzz.json";
    dv::fuzz::WriteFile(file, dv::fuzz::AsText(data, size));
    dv::JsonSceneSource source(file, world.registry, world.library);
    dv::Scene scene("Fuzz", -1);
    std::string error;
    if (source.Prepare(error) && source.Build(scene, error)) {
        world.engine.DestroySceneObjects(scene);
    } else if (error.empty()) {
        std::abort();  // a refused scene always says why
    }
    return 0;
}
