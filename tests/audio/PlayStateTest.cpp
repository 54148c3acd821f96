// Play state as game logic sees it, the same on the loopback mixer and the null device.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "tests/audio/AudioFixture.h"

namespace dv {
namespace {

using test::DeviceKind;

// Runs each test below once per device kind, so the same expectations must hold with and without
// real mixing.
class PlayStateTest : public ::testing::TestWithParam<DeviceKind>, public test::AudioFixture {
protected:
    // gtest sets the parameter before it constructs the fixture, so GetParam() can already choose
    // the device for AudioFixture here.
    PlayStateTest() : AudioFixture(GetParam()) {}
    void SetUp() override {
        // The cast gives null on the null device, so the skip concerns a loopback device that did
        // not open and nothing else.
        auto* loopback = dynamic_cast<LoopbackDevice*>(&audio.Device());
        if (loopback != nullptr && !loopback->IsOpen()) GTEST_SKIP() << "no ALC_SOFT_loopback";
    }
};

// A 0.5 s clip lasts 30 frames of 1/60 s at pitch 1; pitch scales its time.
TEST_P(PlayStateTest, NonLoopingClipEndsAfterItsLengthOverPitch) {
    // The expected frames are 0.5 s * 60 / pitch: pitch 2 gives 15 and pitch 0.5 gives 60. The
    // checks allow one frame either way.
    struct Case {
        float pitch;
        int frames;
    };
    for (const Case& c : {Case{1.0f, 30}, Case{2.0f, 15}, Case{0.5f, 60}}) {
        SCOPED_TRACE(c.pitch);
        AudioSource* source = MakeSource(Hum(0.5f), false);
        source->pitch = c.pitch;
        source->Play();
        EXPECT_TRUE(source->IsPlaying());
        const int frames = FramesUntilSilent(*source);
        EXPECT_GE(frames, c.frames - 1);
        EXPECT_LE(frames, c.frames + 1);
        engine.Tick();
        EXPECT_EQ(source->VoiceCount(), 0) << "an ended voice is freed";
        Object::Destroy(&source->GetGameObject());
    }
    // Destroy takes effect at the end of a frame, so the source of the last case goes in this
    // tick.
    engine.Tick();
    EXPECT_EQ(audio.Device().VoiceCount(), 0);
}

TEST_P(PlayStateTest, LoopingClipPlaysUntilStopped) {
    // 0.25 s is 15 frames, so a clip that did not loop would have ended long before the 100 frames
    // are over.
    AudioSource* source = MakeSource(Hum(0.25f), true, true);
    engine.RunFrames(100);  // four clip lengths
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(audio.Device().VoiceCount(), 0);
}

TEST_P(PlayStateTest, PauseHoldsThePlacePlayRestarts) {
    AudioSource* source = MakeSource(Hum(0.5f));
    engine.RunFrames(10);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    // Twice the length of the clip: if time ran on during the pause, nothing would be left to play
    // after UnPause.
    engine.RunFrames(60);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    const int rest = FramesUntilSilent(*source);
    EXPECT_GE(rest, 19);
    EXPECT_LE(rest, 21) << "the 20 frames left when paused";

    source->Play();
    engine.RunFrames(10);
    source->Pause();
    // Had Play resumed at frame 10, about 20 frames would remain. The bound of 29 below tells that
    // apart from a fresh start of 30.
    source->Play();
    EXPECT_FALSE(source->IsPaused());
    const int whole = FramesUntilSilent(*source);
    EXPECT_GE(whole, 29) << "Play on a paused source starts from the beginning";
}

TEST_P(PlayStateTest, OneShotsPlayOverTheClipAndEndOnTheirOwn) {
    AudioSource* source = MakeSource(Hum(2.0f));
    source->PlayOneShot(Hum(0.25f));
    source->PlayOneShot(Hum(0.25f), 0.5f);
    EXPECT_EQ(source->VoiceCount(), 3);
    // A one-shot of 0.25 s lasts 15 frames and the clip of 2 s lasts 120, so at frame 20 only the
    // clip is left.
    engine.RunFrames(20);
    EXPECT_EQ(source->VoiceCount(), 1) << "both one-shots ended; the clip plays on";
    source->Stop();
    // Stop has silenced the clip, so the new one-shot is the only voice that can make IsPlaying
    // true. It has 15 frames, plus one of tolerance.
    source->PlayOneShot(Hum(0.25f));
    EXPECT_TRUE(source->IsPlaying()) << "a one-shot alone counts as playing";
    EXPECT_LE(FramesUntilSilent(*source), 16);
}

// Every way a source leaves stops its voices; a playOnAwake source starts again when it returns.
TEST_P(PlayStateTest, LeavingSourcesStopTheirVoices) {
    AudioSource* source = MakeSource(Hum(1.0f), true, true);
    source->PlayOneShot(Hum(1.0f));
    engine.Tick();
    // The zero counts below prove something only if both voices were sounding first.
    ASSERT_EQ(audio.Device().VoiceCount(), 2);

    source->SetEnabled(false);
    EXPECT_EQ(audio.Device().VoiceCount(), 0) << "disabled";
    source->SetEnabled(true);
    EXPECT_TRUE(source->IsPlaying()) << "re-enabled with playOnAwake";

    source->GetGameObject().SetActive(false);
    EXPECT_EQ(audio.Device().VoiceCount(), 0) << "deactivated";
    EXPECT_FALSE(source->IsPlaying());
    source->GetGameObject().SetActive(true);
    engine.Tick();
    // One voice and not two: the clip starts again, but the one-shot cut off earlier does not come
    // back.
    EXPECT_EQ(audio.Device().VoiceCount(), 1);

    Object::Destroy(&source->GetGameObject());
    engine.Tick();
    EXPECT_EQ(audio.Device().VoiceCount(), 0) << "destroyed";
    engine.RunFrames(3);  // the system no longer visits the freed source (ASan would say)
}

TEST_P(PlayStateTest, PlayIsRefusedWhileInactive) {
    AudioSource* source = MakeSource(Hum(1.0f), false);
    source->GetGameObject().SetActive(false);
    source->Play();
    source->PlayOneShot(Hum(1.0f));
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(audio.Device().VoiceCount(), 0);
}

TEST_P(PlayStateTest, NamedClipComesFromTheLibrary) {
    audio.Clips().Add(ClipSynth::Tone("Beep", {}, 48000));
    AudioSource* source = MakeSource(nullptr, false);
    source->SetClipName("Beep");
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // An assert, because the next line dereferences the clip.
    ASSERT_NE(source->Clip(), nullptr);
    EXPECT_EQ(source->Clip()->Name(), "Beep");

    source->SetClipName("Missing");
    // "Beep" may still be sounding from the Play above, so this also shows that a failed Play
    // leaves no earlier clip running.
    source->Play();
    EXPECT_FALSE(source->IsPlaying()) << "an unknown name plays nothing";
    // The name is looked up for this call alone; the source's own clip name is still "Missing".
    source->PlayOneShot("Beep");
    EXPECT_TRUE(source->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Devices, PlayStateTest,
                         ::testing::Values(DeviceKind::Loopback, DeviceKind::Null),
                         test::DeviceName);

}  // namespace
}  // namespace dv
