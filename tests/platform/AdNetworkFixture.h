#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullDevice.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "platform/ads/AdNetworkOptions.h"

namespace dv::test {

// The real engine loop (fixed 1/60 s frames) with input on a 1080 x 1920 screen, the UI's
// event system and a silent audio system: what a local advert network runs in headless.
class AdNetworkFixture : public ::testing::Test {
public:
    static constexpr int kFramesPerSecond = 60;

    AdNetworkFixture() { input.SetScreenSize(1080, 1920); }

    // Runs the frames of SECONDS of real time.
    void RunSeconds(double seconds) {
        engine.RunFrames(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
    }
    // Options of NETWORK: every format fills after 1 s and plays 5 s, closable at its end;
    // the rewarded one plays 15 s, closable after 5 s.
    static platform::AdNetworkOptions Options(const std::string& network) {
        platform::AdNetworkOptions options;
        options.name = network;
        options.Format(platform::AdFormat::Rewarded).lengthSeconds = 15.0;
        return options;
    }

protected:
    // A tap at the screen point (X, Y), pixels from the bottom left, within one frame.
    void TapAt(float x, float y) {
        input.PointerDown({x, y});
        input.PointerUp({x, y});
        engine.Tick();
    }

    Engine engine;
    Input& input = engine.AddSystem<Input>();
    EventSystem& events = engine.AddSystem<EventSystem>();
    AudioSystem& audio = engine.AddSystem<AudioSystem>(std::make_unique<NullDevice>());
    // What the SDK under test raised, in order.
    std::vector<std::string> raised;
};

}  // namespace dv::test
