#pragma once

#include <filesystem>

#include "engine/animation/AnimatorControllerLibrary.h"
#include "engine/animation/TimelineLibrary.h"
#include "engine/sceneio/ComponentRegistry.h"
#include "engine/sceneio/PrefabLibrary.h"

namespace dv::test {

// What scenes of the game are read with: every component type, the content's prefabs,
// animators and timelines. Scene objects point into these, so they must outlive the engine.
struct LevelLibraries {
    explicit LevelLibraries(const std::filesystem::path& content);

    std::filesystem::path content;
    ComponentRegistry registry;
    PrefabLibrary prefabs;
    AnimatorControllerLibrary animators;
    TimelineLibrary timelines;
};

}  // namespace dv::test
