/*
 * Builds the registry and content libraries that scenes are read with.
 */
#include "tests/support/LevelLibraries.h"

#include "engine/setup/EngineComponents.h"
#include "game/GameComponents.h"

namespace dv::test {

namespace {
// Returns its argument so that the types are registered inside the initializer list, before the
// prefab library receives the registry.
ComponentRegistry& Registered(ComponentRegistry& registry) {
    RegisterEngineComponents(registry);
    QX::RegisterGameComponents(registry);
    return registry;
}
}  // namespace

LevelLibraries::LevelLibraries(const std::filesystem::path& contentFolder)
    : content(contentFolder),
      prefabs(content / "prefabs", Registered(registry)),
      animators(content / "animators"),
      timelines(content / "timelines") {}

}  // namespace dv::test
