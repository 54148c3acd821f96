#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/LoopbackDevice.h"
#include "engine/core/GameObject.h"
#include "game/frontend/LiveSoundAndHaptics.h"
#include "tests/support/GameServicesFixture.h"
#include "tests/support/LevelLibraries.h"

namespace dv::test {

// The game's sound services in the real engine loop, heard through the OpenAL loopback device:
// every component type and the repository's prefabs, the profile and services with the live
// settings adapter installed as the app installs it. Skips when OpenAL has no loopback.
class SoundFixture : private LevelLibraries, public GameServicesFixture {
protected:
    SoundFixture();

    void SetUp() override;

    // Makes SCENE (a scene document) the active scene NAME and runs the frames that load it and
    // start every component. False when it did not load.
    bool Load(const nlohmann::json& scene, const std::string& name = "Sounds");
    void Frames(int count);
    // Root mean square of what the next FRAMES frames render.
    float RmsOfNextFrames(int frames);
    // Runs frames until nothing sounds (at most 10 s), so the next measure starts in silence.
    void UntilSilent();

    // The first object of the loaded scenes named NAME (inactive ones too), or null.
    static GameObject* Named(std::string_view name);
    template <class T>
    static T* On(std::string_view name) {
        GameObject* object = Named(name);
        return object == nullptr ? nullptr : object->GetComponent<T>();
    }

    AudioSystem& audio;
    LoopbackDevice& loopback;
    QX::LiveSoundAndHaptics liveSound;
};

}  // namespace dv::test
