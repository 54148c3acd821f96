// A prefab file of the content folder: read, parsed and checked by building it once, as the
// game's first use of it does.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "engine/sceneio/ComponentRegistry.h"
#include "engine/sceneio/PrefabLibrary.h"
#include "engine/setup/EngineComponents.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

struct PrefabWorld {
    PrefabWorld() {
        dv::RegisterEngineComponents(registry);
        std::filesystem::create_directories(folder);
    }

    std::filesystem::path folder = dv::fuzz::ScratchFolder() / "prefabs";
    dv::ComponentRegistry registry;
    dv::Engine engine;
};

PrefabWorld& World() {
    static PrefabWorld world;
    return world;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    dv::fuzz::SilenceLog();
    World();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PrefabWorld& world = World();
    dv::fuzz::WriteFile(world.folder / "Fuzz.json", dv::fuzz::AsText(data, size));
    // A fresh library each time: it keeps every prefab it has read.
    dv::PrefabLibrary library(world.folder, world.registry);
    std::string error;
    if (library.Get("Fuzz", error) == nullptr && error.empty()) std::abort();
    return 0;
}
