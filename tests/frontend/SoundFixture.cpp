/*
 * Runs the engine on the loopback device so that tests can measure what it renders. Load writes
 * the scene to a file and makes it active, and waits and measures go through Frames, which ticks
 * the engine. RmsOfNextFrames drops earlier samples first; UntilSilent repeats it one frame at a
 * time.
 */
#include "tests/frontend/SoundFixture.h"

#include <fstream>
#include <memory>

#include "engine/core/SceneManager.h"
#include "engine/sceneio/JsonSceneSource.h"
#include "game/frontend/HapticsController.h"
#include "tests/audio/AudioFixture.h"

namespace dv::test {

namespace {
constexpr int kSilenceLimitFrames = 600;
constexpr float kSilence = 1e-5f;
}  // namespace

SoundFixture::SoundFixture()
    : LevelLibraries(std::filesystem::path(DV_SOURCE_DIR) / "content"),
      audio(engine.AddSystem<AudioSystem>(std::make_unique<LoopbackDevice>())),
      loopback(static_cast<LoopbackDevice&>(audio.Device())) {
    services.sound = &liveSound;
    // Process-wide switch a previous test may have turned off; a real run starts with it on.
    QX::HapticsController::isVibration = true;
}

void SoundFixture::SetUp() {
    if (!loopback.IsOpen()) GTEST_SKIP() << "no ALC_SOFT_loopback";
}

bool SoundFixture::Load(const nlohmann::json& scene, const std::string& name) {
    const auto file = folder.Path() / (name + ".json");
    std::ofstream(file) << scene.dump(2);
    SceneManager& scenes = engine.Scenes();
    // A name joins the build once, so loading it again reuses its source.
    if (scenes.IndexOf(name) < 0) {
        scenes.AddToBuild(name, std::make_unique<JsonSceneSource>(file, registry, prefabs));
    }
    const bool started = scenes.Load(name);
    Frames(2);
    // Checked after the two frames, because the request being accepted does not prove that the
    // scene became active.
    return started && scenes.Active().Name() == name;
}

void SoundFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Tick();
}

float SoundFixture::RmsOfNextFrames(int frames) {
    loopback.ClearCaptured();
    Frames(frames);
    return Rms(loopback.Captured());
}

void SoundFixture::UntilSilent() {
    // Gives up without failing, so a loop left playing spills into the next measure.
    for (int frame = 0; frame < kSilenceLimitFrames; ++frame) {
        if (RmsOfNextFrames(1) < kSilence) return;
    }
}

GameObject* SoundFixture::Named(std::string_view name) {
    for (GameObject* object : GameObject::AllInLoadedScenes(true)) {
        if (object->Name() == name) return object;
    }
    return nullptr;
}

}  // namespace dv::test
