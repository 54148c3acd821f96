// The default device: a sound card when there is one, the silent fallback when not; either
// way game logic sees the same play state.
#include "engine/audio/OpenAlDevice.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/audio/AudioFixture.h"
#include "tests/support/LogCapture.h"

namespace dv {
namespace {

// Each state is read straight after the call that changes it, with no Advance() between, so the
// device must report the new state at once.
TEST(OpenAlDeviceTest, VoicesPauseResumeAndStopWithOrWithoutASoundCard) {
    OpenAlDevice device;
    const VoiceHandle voice = device.Start({test::AudioFixture::Hum(1.0f), 0.2f, 1.0f, true});
    ASSERT_TRUE(voice.IsValid()) << device.Name();
    EXPECT_EQ(device.State(voice), VoiceState::Playing);
    device.Pause(voice);
    EXPECT_EQ(device.State(voice), VoiceState::Paused);
    device.Resume(voice);
    EXPECT_EQ(device.State(voice), VoiceState::Playing);
    device.Stop(voice);
    EXPECT_EQ(device.State(voice), VoiceState::Stopped);
    // Stopping gives the voice up, so it is no longer counted, though its old handle can still be
    // asked for its state.
    EXPECT_EQ(device.VoiceCount(), 0);
    device.Stop(voice);  // a stale handle is harmless
    EXPECT_FALSE(device.Start({nullptr, 1.0f, 1.0f, false}).IsValid()) << "no clip, no voice";
}

TEST(OpenAlDeviceTest, MissingSoundCardIsToldOnce) {
    // Capturing starts before the first device is made, so that its warning would be among the
    // lines read.
    test::LogCapture log;
    OpenAlDevice first;
    if (!first.IsFallback()) GTEST_SKIP() << "this machine has an audio device";
    OpenAlDevice second;
    OpenAlDevice third;
    const auto lines = log.Lines();
    // Warnings are what a player's log shows; repeats go to debug.
    const auto warned = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("[warning]", 0) == 0 && line.find("audio device") != std::string::npos;
    });
    // At most one and not exactly one: a device made by an earlier test in the same process may
    // already have used up the warning.
    EXPECT_LE(warned, 1);
    EXPECT_TRUE(third.IsFallback());
    const VoiceHandle voice = third.Start({test::AudioFixture::Hum(0.5f), 1.0f, 1.0f, false});
    // 0.45 s leaves the 0.5 s clip just short of its end, and the next 0.1 s takes it to 0.55 s,
    // past it.
    third.Advance(0.45f);
    EXPECT_EQ(third.State(voice), VoiceState::Playing);
    third.Advance(0.1f);
    EXPECT_EQ(third.State(voice), VoiceState::Stopped) << "the fallback keeps time like a card";
}

TEST(OpenAlDeviceTest, AudioSystemPlaysOnTheDefaultDeviceWhenGivenNone) {
    Engine engine;
    AudioSystem& audio = engine.AddSystem<AudioSystem>();
    ASSERT_NE(dynamic_cast<OpenAlDevice*>(&audio.Device()), nullptr);
    GameObject* speaker = GameObject::Create("Speaker");
    // Kept inactive while loop and clip are set, so both are in place when the source wakes.
    // Nothing calls Play(); playOnAwake, true by default, starts it.
    speaker->SetActive(false);
    AudioSource* source = speaker->AddComponent<AudioSource>();
    source->loop = true;
    source->SetClip(test::AudioFixture::Hum(1.0f, 0.1f));
    speaker->SetActive(true);
    engine.RunFrames(3);
    EXPECT_TRUE(source->IsPlaying());
}

}  // namespace
}  // namespace dv
