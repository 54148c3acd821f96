#include "app/GameSession.h"

#include "engine/core/Engine.h"
#include "engine/core/FixedStepClock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/ProfilePaths.h"
#include "engine/storage/SavedData.h"

namespace dv::app {

GameSession::GameSession(AppOptions appOptions) : options(std::move(appOptions)) {}

GameSession::~GameSession() {
    engine.reset();
    SavedData::Install(nullptr);
}

bool GameSession::Start(std::string& error) {
    if (!LoadSettings(error)) return false;
    Random::InitState(options.seed);
    OpenProfile();
    engine = std::make_unique<Engine>(std::make_unique<FixedStepClock>());
    return LoadScenes(error);
}

bool GameSession::LoadSettings(std::string& error) {
    Settings& settings = Settings::Global();
    settings.Clear();
    if (!settings.MergeFile(options.content / "settings.json", error)) return false;
    if (options.settingsFile && !settings.MergeFile(*options.settingsFile, error)) return false;
    for (const std::string& assignment : options.settingOverrides) {
        if (!settings.MergeAssignment(assignment, error)) return false;
    }
    return true;
}

void GameSession::OpenProfile() {
    const auto file = ProfilePaths::StoreFile(options.profile);
    store = KeyValueStore::Open(file);
    SavedData::Install(store.get());
    spdlog::info("Profile: {}", file.string());
}

bool GameSession::LoadScenes(std::string& error) {
    (void)error;
    return true;
}

int GameSession::RunHeadless(int frames) {
    for (int frame = 0; frame < frames && !engine->IsQuitRequested(); ++frame) engine->Tick();
    spdlog::info("Ran {} frames headless; scene '{}'", frames, engine->Scenes().Active().Name());
    return 0;
}

}  // namespace dv::app
