/*
 * Writes a small JSON scene to a temporary folder, loads it through the engine and checks that the
 * AudioSource fields in the data reach the live components. The component types and the two clips
 * that the scene names as strings are registered before the load. Playback goes to a NullDevice,
 * so the test looks at play state and not at sound.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSynth.h"
#include "engine/audio/NullDevice.h"
#include "engine/core/Engine.h"
#include "engine/sceneio/ComponentRegistry.h"
#include "engine/sceneio/JsonSceneSource.h"
#include "engine/sceneio/PrefabLibrary.h"
#include "engine/sceneio/ReferenceScope.h"
#include "engine/setup/EngineComponents.h"
#include "tests/support/TempDir.h"

namespace dv {
namespace {

constexpr const char* kMenuScene = R"json({"objects": [
  {"name": "Music", "components": [
     {"type": "AudioSource", "clip": "Theme", "volume": 0.4, "pitch": 1.5, "loop": true,
      "mute": true, "outputGroup": "Music"}]},
  {"name": "Click", "components": [
     {"type": "AudioSource", "clip": "Click", "playOnAwake": false}]}]})json";

TEST(AudioSceneDataTest, SceneDataSetsEveryFieldAndMusicPlaysOnAwake) {
    test::TempDir content{"audioscene"};
    std::filesystem::create_directories(content.Path() / "prefabs");
    std::ofstream(content.Path() / "Menu.json") << kMenuScene;
    // The registry and the library are declared before the engine, so they are destroyed after it
    // and the scene source handed to it.
    ComponentRegistry registry;
    RegisterEngineComponents(registry);
    PrefabLibrary library{content.Path() / "prefabs", registry};
    Engine engine;
    AudioSystem& audio = engine.AddSystem<AudioSystem>(std::make_unique<NullDevice>());
    audio.Clips().Add(ClipSynth::Tone("Theme", {Waveform::Triangle, 330.0f, 0.1f, 0.3f, {}}));
    audio.Clips().Add(ClipSynth::Tone("Click", {}));
    engine.Scenes().AddToBuild(
        "Menu", std::make_unique<JsonSceneSource>((content.Path() / "Menu.json").string(), registry,
                                                  library));
    engine.Scenes().Load("Menu");
    engine.Tick();
    // An assert, because the lookups below dereference whatever the scope resolves in this scene.
    ASSERT_EQ(engine.Scenes().Active().Name(), "Menu");

    const ReferenceScope scope{&engine.Scenes().Active(), nullptr};
    auto* music = scope.Resolve("Music")->GetComponent<AudioSource>();
    ASSERT_NE(music, nullptr);
    EXPECT_FLOAT_EQ(music->volume, 0.4f);
    EXPECT_FLOAT_EQ(music->pitch, 1.5f);
    EXPECT_TRUE(music->loop);
    EXPECT_TRUE(music->mute);
    EXPECT_TRUE(music->playOnAwake) << "left at its default";
    EXPECT_EQ(music->outputGroup, "Music");
    ASSERT_NE(music->Clip(), nullptr);
    EXPECT_EQ(music->Clip()->Name(), "Theme");
    // At pitch 1.5 one pass of the 0.1 s theme takes about 0.067 s, so once the frames run past
    // that only looping keeps the source playing.
    engine.RunFrames(30);
    EXPECT_TRUE(music->IsPlaying()) << "the looping theme (0.1 s) plays on awake, muted or not";

    auto* click = scope.Resolve("Click")->GetComponent<AudioSource>();
    // The data sets playOnAwake to false here, so the frames already run must not have started it.
    // No tick follows Play(), so the play state has to change within the call.
    EXPECT_FALSE(click->IsPlaying());
    click->Play();
    EXPECT_TRUE(click->IsPlaying());
}

}  // namespace
}  // namespace dv
