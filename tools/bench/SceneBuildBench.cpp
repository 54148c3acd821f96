// Building the level scene from the repository's content, as a level load does between the
// loading screen's frames: the scene file read and parsed, then its objects, the ten level files
// and every prefab they place built into a scene that is not loaded. Argument 0: a fresh prefab
// library each time, so the prefab files are read too, as on the first level of a run; 1: the
// library kept, as for every later level. DUSTVALE_CONTENT names another content folder to
// measure instead (an older layout, to compare).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/sceneio/ComponentRegistry.h"
#include "engine/sceneio/JsonSceneSource.h"
#include "engine/sceneio/PrefabLibrary.h"
#include "engine/setup/EngineComponents.h"
#include "game/GameComponents.h"

namespace {

void BM_GamePlaySceneBuild(benchmark::State& state) {
    const char* fromEnv = std::getenv("DUSTVALE_CONTENT");
    const std::string content = fromEnv != nullptr ? fromEnv : DV_CONTENT_DIR;
    dv::ComponentRegistry registry;
    dv::RegisterEngineComponents(registry);
    QX::RegisterGameComponents(registry);
    dv::Engine engine;
    const bool keepPrefabs = state.range(0) == 1;
    std::optional<dv::PrefabLibrary> prefabs;
    double objects = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!keepPrefabs || !prefabs) prefabs.emplace(content + "/prefabs", registry);
        state.ResumeTiming();
        dv::JsonSceneSource source(content + "/scenes/GamePlay.json", registry, *prefabs);
        dv::Scene scene("GamePlay", -1);
        std::string error;
        if (!source.Prepare(error) || !source.Build(scene, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        state.PauseTiming();
        objects = static_cast<double>(engine.ObjectCount());
        engine.DestroySceneObjects(scene);
        state.ResumeTiming();
    }
    state.counters["objects"] = objects;
}
BENCHMARK(BM_GamePlaySceneBuild)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
