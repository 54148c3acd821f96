#include "app/GameSession.h"

#include "game/profile/Controller.h"

#include "app/ScratchProfile.h"
#include "app/ServiceStack.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorControllerLibrary.h"
#include "engine/animation/TimelineLibrary.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/FixedStepClock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/sceneio/ComponentRegistry.h"
#include "engine/sceneio/PrefabLibrary.h"
#include "engine/sceneio/SceneBuildList.h"
#include "engine/setup/EngineComponents.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/ProfilePaths.h"
#include "engine/storage/SavedData.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiOverlay.h"
#include "game/GameComponents.h"
#include "game/profile/GlobalConstant.h"

namespace dv::app {

GameSession::GameSession(AppOptions appOptions) : options(std::move(appOptions)) {}

GameSession::~GameSession() {
    engine.reset();
    prefabs.reset();
    timelines.reset();
    animators.reset();
    registry.reset();
    services.reset();
    SavedData::Install(nullptr);
}

void GameSession::UseClock(std::unique_ptr<Clock> frameClock) {
    clock = std::move(frameClock);
}

void GameSession::UseRenderer(std::unique_ptr<Renderer> frameRenderer, int width, int height) {
    renderer = std::move(frameRenderer);
    renderWidth = width;
    renderHeight = height;
}

void GameSession::UseAudioDevice(std::unique_ptr<AudioDevice> device) {
    audioDevice = std::move(device);
}

bool GameSession::Start(std::string& error) {
    if (!LoadSettings(error)) return false;
    Random::InitState(options.seed);
    if (!OpenProfile(error)) return false;
    return LoadScenes(error);
}

bool GameSession::LoadSettings(std::string& error) {
    Settings& settings = Settings::Global();
    settings.Clear();
    if (!settings.MergeFile(options.content / "settings.json", error)) return false;
    if (options.settingsFile && !settings.MergeFile(*options.settingsFile, error)) return false;
    // Before the command line's own settings, which may still ask for adverts to wait.
    if (options.AdvertsCloseThemselves() && !settings.MergeAssignment("ads.autoClose=true", error))
        return false;
    for (const std::string& assignment : options.settingOverrides) {
        if (!settings.MergeAssignment(assignment, error)) return false;
    }
    return true;
}

void GameSession::AddSystems() {
    // Input before the event system, which reads the frame's input. Its screen is the render
    // target, so a tap's pixel is the pixel the camera casts its ray through.
    engine->AddSystem<Input>().SetScreenSize(renderWidth, renderHeight);
    engine->AddSystem<EventSystem>();
    engine->AddSystem<TweenManager>();
    engine->AddSystem<PhysicsWorld>();
    // Before any scene loads: animators register with it when they wake.
    engine->AddSystem<AnimationSystem>(animators.get(), timelines.get());
    // Headless frames are not drawn (unless a renderer was given); a screenshot swaps in the
    // GL renderer.
    const bool drawn = renderer != nullptr || options.screenshot.has_value();
    auto& renderSystem =
        engine->AddSystem<RenderSystem>(std::move(renderer), renderWidth, renderHeight);
    // The UI draws over the 3D pass wherever a GL context is current (window, screenshot); its
    // atlases are not worth building for frames nobody draws.
    if (drawn && !UiOverlay::Attach(renderSystem))
        spdlog::warn("UI text is not drawn: no font loaded");
    engine->AddSystem<AudioSystem>(audioDevice ? std::move(audioDevice)
                                               : std::make_unique<NullDevice>());
}

bool GameSession::OpenProfile(std::string& error) {
    std::filesystem::path folder = ProfilePaths::ProfileFolder(options.profile);
    if (options.PlaysOnACopyOfTheProfile()) {
        scratchProfile = ScratchProfile::CopyOf(folder, error);
        if (!scratchProfile) return false;
        folder = scratchProfile->Folder();
    }
    const auto file = folder / ProfilePaths::kStoreFileName;
    store = KeyValueStore::Open(file);
    SavedData::Install(store.get());
    spdlog::info("Profile: {}", file.string());
    QX::GlobalConstant::RestoreDefaults();
    services = std::make_unique<ServiceStack>(folder);
    return true;
}

bool GameSession::LoadScenes(std::string& error) {
    registry = std::make_unique<ComponentRegistry>();
    RegisterEngineComponents(*registry);
    QX::RegisterGameComponents(*registry);
    prefabs = std::make_unique<PrefabLibrary>(options.content / "prefabs", *registry);
    animators = std::make_unique<AnimatorControllerLibrary>(options.content / "animators");
    timelines = std::make_unique<TimelineLibrary>(options.content / "timelines");
    engine =
        std::make_unique<Engine>(clock ? std::move(clock) : std::make_unique<FixedStepClock>());
    AddSystems();
    if (!SceneBuildList::AddTo(engine->Scenes(), options.content / "scenes" / "build.json",
                               *registry, *prefabs, error)) {
        return false;
    }
    return StartScene(error);
}

bool GameSession::StartScene(std::string& error) {
    const std::string name = options.scene.value_or("");
    const int index = options.scene ? engine->Scenes().IndexOf(name) : 0;
    if (index < 0) {
        error = "there is no scene named '" + name + "' in the build list";
        return false;
    }
    // Every later scene needs the services that the boot scene carries and keeps.
    if (index > 0 && !LoadAndRun(0)) {
        error = "the boot scene failed to load (see the log above)";
        return false;
    }
    if (index > 0) SaveLevelIndex();
    if (!LoadAndRun(index)) {
        error = "the scene failed to load (see the log above)";
        return false;
    }
    return true;
}

bool GameSession::LoadAndRun(int index) {
    if (!engine->Scenes().Load(index)) return false;
    // The scene replaces the one before it at the end of the frame.
    engine->Tick();
    return engine->Scenes().Active().BuildIndex() == index;
}

void GameSession::SaveLevelIndex() {
    // What the menu's play button leaves behind: the saved index of the level to show.
    QX::Controller* profile = QX::Controller::Instance.Get();
    if (profile != nullptr && options.level) profile->SetCurrentLevel(*options.level);
}

int GameSession::TakeScreenshot(const std::filesystem::path& file, int frames) {
    if (!Screenshot::Capture(*engine, file, frames)) return 3;
    spdlog::info("Wrote {} of scene '{}'", file.string(), engine->Scenes().Active().Name());
    return 0;
}

int GameSession::RunHeadless(int frames) {
    for (int frame = 0; frame < frames && !engine->IsQuitRequested(); ++frame) engine->Tick();
    spdlog::info("Ran {} frames headless; scene '{}'", frames, engine->Scenes().Active().Name());
    return 0;
}

}  // namespace dv::app
