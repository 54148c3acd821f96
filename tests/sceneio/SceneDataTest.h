#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/sceneio/ComponentRegistry.h"
#include "engine/sceneio/PrefabLibrary.h"
#include "tests/support/TempDir.h"

namespace dv::test {

// A content folder in a temporary directory (scenes/, prefabs/), the real engine, and a
// registry with the engine's components and the test probes.
class SceneDataTest : public ::testing::Test {
protected:
    SceneDataTest();

    // Writes TEXT to the content folder at RELATIVE ("scenes/GamePlay.json").
    void Write(const std::string& relative, const std::string& text) const;
    void WriteScene(const std::string& name, const std::string& text) const;
    void WritePrefab(const std::string& name, const std::string& text) const;
    std::string ScenePath(const std::string& name) const;
    std::string PrefabPath(const std::string& name) const;

    // Puts scene NAME (scenes/NAME.json) in the build list once, loads it and runs one frame;
    // true when it is then the active scene.
    bool Load(const std::string& name);
    // The message of building scene NAME on its own; empty when it built.
    std::string BuildError(const std::string& name);
    // The object at PATH from the roots of the active scene ("Level1/Stop2/Soldier").
    GameObject* At(std::string_view path);
    // The first component T of the object at PATH, or nullptr.
    template <class T>
    T* Get(std::string_view path) {
        GameObject* object = At(path);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }

    TempDir content{"sceneio"};
    ComponentRegistry registry;
    PrefabLibrary library{content.Path() / "prefabs", registry};
    Engine engine;
};

}  // namespace dv::test
