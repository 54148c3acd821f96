#pragma once

#include <memory>
#include <string>

#include "app/AppOptions.h"

namespace dv {
class AnimatorControllerLibrary;
class AudioDevice;
class Clock;
class ComponentRegistry;
class Engine;
class KeyValueStore;
class PrefabLibrary;
class Renderer;
class TimelineLibrary;
}  // namespace dv

namespace dv::app {

class ScratchProfile;
class ServiceStack;

// One run of the game: settings, the saved profile, the engine with its systems, and the scenes
// of the content folder, put together in that order and taken apart in reverse.
class GameSession {
public:
    explicit GameSession(AppOptions options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Before Start: frames timed by CLOCK instead of the fixed 1/60 s step (a WallClock in a
    // window).
    void UseClock(std::unique_ptr<Clock> frameClock);
    // Before Start: frames drawn by RENDERER into a WIDTH × HEIGHT pixel target instead of
    // being counted (a GlRenderer into a window).
    void UseRenderer(std::unique_ptr<Renderer> frameRenderer, int width, int height);

    // Before Start: sound through DEVICE instead of the silent one that keeps play state.
    void UseAudioDevice(std::unique_ptr<AudioDevice> device);

    // False with ERROR set when the run cannot start (bad settings, unreadable content).
    bool Start(std::string& error);
    // Runs FRAMES frames of 1/60 s (or until something asks to quit); the process exit code.
    int RunHeadless(int frames);
    // Runs FRAMES frames and writes the last one to FILE; the process exit code.
    int TakeScreenshot(const std::filesystem::path& file, int frames);
    // The running engine; only after a successful Start.
    Engine& GetEngine() { return *engine; }
    // The content's prefabs ("Soldier"); only after a successful Start.
    PrefabLibrary& Prefabs() { return *prefabs; }

private:
    bool LoadSettings(std::string& error);
    bool OpenProfile(std::string& error);
    void AddSystems();
    bool LoadScenes(std::string& error);
    bool StartScene(std::string& error);
    // Loads the scene of build INDEX and runs the frame that activates it; false when it failed.
    bool LoadAndRun(int index);
    // Writes --level, when given, as the profile's current level index (the level scene shows
    // that one).
    void SaveLevelIndex();

    AppOptions options;
    // Outlives the store and services that write into it.
    std::unique_ptr<ScratchProfile> scratchProfile;
    std::unique_ptr<KeyValueStore> store;
    std::unique_ptr<ServiceStack> services;
    // Prefab copies point into the library, so both outlive the engine.
    std::unique_ptr<ComponentRegistry> registry;
    std::unique_ptr<PrefabLibrary> prefabs;
    std::unique_ptr<AnimatorControllerLibrary> animators;
    std::unique_ptr<TimelineLibrary> timelines;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<AudioDevice> audioDevice;
    int renderWidth = 540;
    int renderHeight = 960;
    std::unique_ptr<Engine> engine;
};

}  // namespace dv::app
