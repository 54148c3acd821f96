// What the loopback mixer actually outputs: levels, silence, overlap.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Object.h"
#include "tests/audio/AudioFixture.h"

namespace dv {
namespace {

// Tests set levels or play state, then let Listen() run the engine and measure what the loopback
// device captured. Expected levels are given as fractions of fullRms, about 0.177.
class MixTest : public ::testing::Test, public test::AudioFixture {
protected:
    MixTest() : AudioFixture(test::DeviceKind::Loopback) {}
    // The skip belongs in SetUp() because GoogleTest then leaves out the test body, which would
    // otherwise measure a device that is not open.
    void SetUp() override {
        if (!Loopback().IsOpen()) GTEST_SKIP() << "no ALC_SOFT_loopback on this machine";
    }

    // The cast holds because the constructor always asks for the Loopback kind.
    LoopbackDevice& Loopback() { return static_cast<LoopbackDevice&>(audio.Device()); }

    // RMS of the output over the next FRAMES frames.
    float Listen(int frames) {
        // Earlier output is dropped first, otherwise the level from before a change would be
        // averaged into the result.
        Loopback().ClearCaptured();
        engine.RunFrames(frames);
        return test::Rms(Loopback().Captured());
    }

    // A flat sine of amplitude 0.25 has RMS 0.25 / sqrt(2); mono output passes it unchanged.
    const float fullRms = 0.25f / std::sqrt(2.0f);
};

TEST_F(MixTest, OutputLevelIsVolumeTimesGroupTimesMaster) {
    struct Case {
        const char* name;
        float volume;
        bool mute;
        float group;
        float master;
        float ratio;
    };
    // RATIO is volume * group * master, or 0 when muted, with volume limited to 1 first. Half
    // volume in a half-level group gives 0.5 * 0.5 * 1 = 0.25.
    const Case cases[] = {
        {"full", 1.0f, false, 1.0f, 1.0f, 1.0f},
        {"half volume", 0.5f, false, 1.0f, 1.0f, 0.5f},
        {"muted", 1.0f, true, 1.0f, 1.0f, 0.0f},
        {"group at 0", 1.0f, false, 0.0f, 1.0f, 0.0f},
        {"group at half", 1.0f, false, 0.5f, 1.0f, 0.5f},
        {"volume and group multiply", 0.5f, false, 0.5f, 1.0f, 0.25f},
        {"master at 0", 1.0f, false, 1.0f, 0.0f, 0.0f},
        {"volume above 1 is clamped", 3.0f, false, 1.0f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Group and master levels outlast a case, so each case sets both and inherits nothing from
        // the one before.
        audio.Group("Effects").SetVolume(c.group);
        audio.SetMasterVolume(c.master);
        // Created without playOnAwake, so that volume, mute and group are all in place before
        // Play().
        AudioSource* source = MakeSource(Hum(1.0f), false, true);
        source->volume = c.volume;
        source->mute = c.mute;
        source->outputGroup = "Effects";
        source->Play();
        engine.Tick();  // past the mixer's gain ramp
        EXPECT_NEAR(Listen(30), c.ratio * fullRms, 0.01f * fullRms + 1e-5f);
        EXPECT_TRUE(source->IsPlaying()) << "muted and silenced sources still play";
        // The source loops and would sound on into the next case. Destruction takes effect at the
        // end of a frame, hence the tick after it.
        Object::Destroy(&source->GetGameObject());
        engine.Tick();
    }
}

TEST_F(MixTest, LevelChangesReachAPlayingSourceNextFrame) {
    AudioSource* music = MakeSource(Hum(1.0f), true, true);
    music->outputGroup = "Music";
    engine.Tick();
    EXPECT_NEAR(Listen(10), fullRms, 0.01f * fullRms);
    audio.Group("Music").SetVolume(0.0f);
    // The tick carries the new level to the playing voice and takes the mixer's gain ramp out of
    // the measurement. Without it the fade from the old level would be part of what Listen()
    // averages.
    engine.Tick();
    EXPECT_LT(Listen(10), 1e-5f);
    audio.Group("Music").SetVolume(1.0f);
    music->volume = 0.5f;
    engine.Tick();
    EXPECT_NEAR(Listen(10), 0.5f * fullRms, 0.01f * fullRms);
}

TEST_F(MixTest, DuckLowersEverySourceAndRestores) {
    AudioSource* music = MakeSource(Hum(2.0f), true, true);
    music->outputGroup = "Music";
    audio.Group("Music").SetVolume(0.5f);
    engine.Tick();
    EXPECT_NEAR(Listen(10), 0.5f * fullRms, 0.01f * fullRms);

    struct Case {
        const char* name;
        float duck;
        float expected;  // DuckVolume() after setting it
    };
    const Case cases[] = {
        {"quarter", 0.25f, 0.25f},
        {"silent", 0.0f, 0.0f},
        {"below 0 is clamped", -2.0f, 0.0f},
        {"above 1 is clamped", 4.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        audio.SetDuckVolume(c.duck);
        EXPECT_EQ(audio.DuckVolume(), c.expected);
        engine.Tick();  // pushed to the playing voice, then past the mixer's gain ramp
        // The duck multiplies with the group's 0.5: a duck of 0.25 leaves 0.125 of fullRms. The
        // small constant keeps a margin beside the relative one.
        EXPECT_NEAR(Listen(10), c.expected * 0.5f * fullRms, 0.01f * fullRms + 1e-5f);
    }

    // The music is stopped so that the one-shot alone is measured. Its source is in no group set
    // here, so the duck is the only reduction left and 0.25 of fullRms is expected.
    music->Stop();
    audio.SetDuckVolume(0.25f);
    AudioSource* effect = MakeSource(nullptr, false);
    effect->PlayOneShot(Hum(1.0f));
    engine.Tick();
    EXPECT_NEAR(Listen(10), 0.25f * fullRms, 0.01f * fullRms)
        << "a sound started while ducked starts ducked";
    EXPECT_EQ(audio.MasterVolume(), 1.0f) << "the duck leaves the player's master level alone";

    audio.SetDuckVolume(1.0f);
    engine.Tick();
    EXPECT_NEAR(Listen(10), fullRms, 0.01f * fullRms) << "restored";
}

TEST_F(MixTest, OneShotsOverlap) {
    AudioSource* source = MakeSource(nullptr, false);
    source->PlayOneShot(Hum(1.0f, 0.2f));
    // No tick comes before any of these measurements, so whatever happens at the start of a sound
    // is in all of them and the ratios stay comparable.
    const float one = Listen(20);
    source->Stop();
    // Both copies start before the next frame, so their waves line up and the amplitudes add to
    // 0.2 + 0.2 = 0.4, still below the clipping level of 1. Started apart, they could partly
    // cancel.
    source->PlayOneShot(Hum(1.0f, 0.2f));
    source->PlayOneShot(Hum(1.0f, 0.2f));
    const float two = Listen(20);
    EXPECT_NEAR(two, 2.0f * one, 0.02f * one) << "two copies in step add up";
    source->Stop();
    source->PlayOneShot(Hum(1.0f, 0.2f), 0.5f);
    EXPECT_NEAR(Listen(20), 0.5f * one, 0.02f * one) << "volume scale";
}

TEST_F(MixTest, PauseAndStopSilenceTheOutput) {
    AudioSource* source = MakeSource(Hum(1.0f), true, true);
    // The lower bound is loose because this measurement includes the start of the sound. The
    // silent checks are strict: no tick follows Pause() or Stop(), so the very first captured
    // frame must already be quiet.
    EXPECT_GT(Listen(5), 0.9f * fullRms);
    source->Pause();
    EXPECT_LT(Listen(5), 1e-5f);
    source->UnPause();
    EXPECT_GT(Listen(5), 0.9f * fullRms);
    source->Stop();
    EXPECT_LT(Listen(5), 1e-5f);
}

TEST_F(MixTest, DestroyedSourceFallsSilent) {
    AudioSource* source = MakeSource(Hum(1.0f), true, true);
    engine.Tick();
    Object::Destroy(&source->GetGameObject());
    engine.Tick();  // gone at the end of this frame
    EXPECT_LT(Listen(5), 1e-5f);
}

TEST_F(MixTest, PitchTwoPlaysTheClipInHalfTheTime) {
    AudioSource* source = MakeSource(Hum(0.5f), false);
    for (float pitch : {1.0f, 2.0f}) {
        SCOPED_TRACE(pitch);
        source->pitch = pitch;
        source->Play();
        Loopback().ClearCaptured();
        // Must run longer than the 0.5 s clip at pitch 1, so that the end of the sound is captured
        // and the source is free for the second pass.
        engine.RunFrames(45);
        const auto& out = Loopback().Captured();
        // Searches backwards for the last audible sample. Counting audible samples would not do,
        // because a sine passes through zero in every cycle.
        const auto last =
            std::find_if(out.rbegin(), out.rend(), [](float s) { return std::abs(s) > 1e-4f; });
        // The distance from the reverse end is the number of samples up to and including the one
        // found. At pitch 2 that is about 12000, or 0.25 s; with no audible sample it is 0.
        const auto sounding = static_cast<float>(out.rend() - last) / 48000.0f;
        EXPECT_NEAR(sounding, 0.5f / pitch, 0.01f);
    }
}

TEST_F(MixTest, SixteenBitClipsPlayAtTheirLevel) {
    // One second at 48 kHz holds 480 whole cycles, so the loop joins without a jump that would
    // disturb the level.
    std::vector<std::int16_t> pcm(48000);
    for (std::size_t i = 0; i < pcm.size(); ++i) {
        pcm[i] = static_cast<std::int16_t>(std::lround(
            8192.0 * std::sin(2.0 * 3.14159265358979 * 480.0 * static_cast<double>(i) / 48000.0)));
    }
    auto clip =
        std::make_shared<const AudioClip>(AudioClip::FromPcm16("Pcm", std::move(pcm), 48000));
    MakeSource(clip, true, true);
    engine.Tick();
    EXPECT_NEAR(Listen(20), fullRms, 0.01f * fullRms) << "8192 of 32768 is 0.25";
}

}  // namespace
}  // namespace dv
