#pragma once

#include <memory>
#include <string>

#include "app/AppOptions.h"

namespace dv {
class AnimatorControllerLibrary;
class ComponentRegistry;
class Engine;
class KeyValueStore;
class PrefabLibrary;
class TimelineLibrary;
}  // namespace dv

namespace dv::app {

class ServiceStack;

// One run of the game: settings, the saved profile, the engine with its systems, and the scenes
// of the content folder, put together in that order and taken apart in reverse.
class GameSession {
public:
    explicit GameSession(AppOptions options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // False with ERROR set when the run cannot start (bad settings, unreadable content).
    bool Start(std::string& error);
    // Runs FRAMES frames of 1/60 s (or until something asks to quit); the process exit code.
    int RunHeadless(int frames);
    // Runs FRAMES frames and writes the last one to FILE; the process exit code.
    int TakeScreenshot(const std::filesystem::path& file, int frames);

private:
    bool LoadSettings(std::string& error);
    void OpenProfile();
    void AddSystems();
    bool LoadScenes(std::string& error);
    bool StartScene(std::string& error);

    AppOptions options;
    std::unique_ptr<KeyValueStore> store;
    std::unique_ptr<ServiceStack> services;
    // Prefab copies point into the library, so both outlive the engine.
    std::unique_ptr<ComponentRegistry> registry;
    std::unique_ptr<PrefabLibrary> prefabs;
    std::unique_ptr<AnimatorControllerLibrary> animators;
    std::unique_ptr<TimelineLibrary> timelines;
    std::unique_ptr<Engine> engine;
};

}  // namespace dv::app
