/*
 * Plays the game's sound service through the loopback device and judges it mostly by the loudness
 * of the rendered samples, not by the calls made. A typical test loads a scene document, triggers
 * a sound through SoundController or AudioManager, lets one frame start it and measures the RMS of
 * the next few. Flat tones replace the real clips where a test must know which list entry played
 * or compare exact levels; the others use the content's prefabs. All sounds share one output, so
 * tests that play several in turn wait for silence between them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynth.h"
#include "engine/storage/SavedData.h"
#include "game/frontend/AudioManager.h"
#include "game/frontend/GameClips.h"
#include "game/frontend/HapticsController.h"
#include "game/frontend/SoundController.h"
#include "tests/frontend/SoundFixture.h"

namespace dv::test {
namespace {

using QX::SoundController;

// The sound services as the boot scene carries them: the profile store, the sound service and
// the named sounds, from the content's prefabs.
const nlohmann::json kServices = nlohmann::json::parse(R"({"objects": [
    {"name": "Controller", "components": [{"type": "Controller"}]},
    {"prefab": "SoundController"},
    {"prefab": "AudioManager"}]})");

// A sound service whose lists name flat tones "Level1".."Level5" of amplitude 0.1 .. 0.5, so the
// loudness heard tells which entry played.
const nlohmann::json kLevelledLists = nlohmann::json::parse(R"({"objects": [
    {"name": "SoundController", "components": [{"type": "SoundController",
        "soundSource": {"ref": "SoundController"},
        "clickSounds": ["Level1", "Level2", "Level3", "Level4", "Level5"],
        "popupSounds": ["Level4", "Level2"],
        "scopeSounds": ["Level1", "Level2", "Level3"],
        "sliderSound": ["Level5"]}, {"type": "AudioSource", "playOnAwake": false}]}]})");

class SoundControllerTest : public SoundFixture {
protected:
    // Dereferences the instance unchecked, so a scene holding a SoundController must have been
    // loaded first.
    SoundController& Sounds() { return *SoundController::Instance; }
    // On() gives null for a missing object or component and this dereferences it, so a misspelt
    // name crashes the test instead of failing it.
    AudioSource& SourceOn(std::string_view name) { return *On<AudioSource>(name); }

    void AddLevelledTones() {
        for (int level = 1; level <= 5; ++level) {
            ToneSpec flat{Waveform::Sine,
                          480.0f,
                          0.5f,
                          0.1f * static_cast<float>(level),
                          {0.0f, 0.0f, 1.0f, 0.0f}};
            audio.Clips().Add(ClipSynth::Tone("Level" + std::to_string(level), flat, 48000));
        }
    }
    // Which of the levelled tones the next frames carry: 1..5, 0 for silence.
    int LevelHeard() {
        Frames(1);  // the one-shot starts with this frame's mix
        const float rms = RmsOfNextFrames(6);
        // A sine of amplitude A has an RMS of A / sqrt(2), so multiplying by sqrt(2) recovers the
        // amplitude and dividing by 0.1 gives the level. Level3 has amplitude 0.3 and an RMS near
        // 0.212, which comes back as 3. Rounding absorbs errors of up to half a level.
        return static_cast<int>(std::lround(rms * std::sqrt(2.0f) / 0.1f));
    }
};

// Wrapping has to hold below zero too. The C++ remainder keeps the sign, -1 % 5 being -1, so a
// bare % would not satisfy the Click(-1) case.
TEST_F(SoundControllerTest, ListOperationsWrapTheirIndexIntoTheList) {
    AddLevelledTones();
    ASSERT_TRUE(Load(kLevelledLists));
    struct Case {
        const char* label;
        std::function<void(SoundController&)> play;
        // The number of the tone expected, not its place in the list; the two differ for the
        // pop-up list.
        int level;
    };
    // Click(7) gives 7 mod 5 = 2, the third entry, Level3. Popup(3) gives 3 mod 2 = 1, the second
    // entry of {Level4, Level2}, so Level2 is heard. Slider(9) can only reach the one entry,
    // Level5.
    const Case cases[] = {
        {"Click(7) of five plays the third", [](SoundController& s) { s.Click(7); }, 3},
        {"Click(0)", [](SoundController& s) { s.Click(0); }, 1},
        {"Click(4)", [](SoundController& s) { s.Click(4); }, 5},
        {"Click(-1) wraps to the last", [](SoundController& s) { s.Click(-1); }, 5},
        {"Popup(3) of two", [](SoundController& s) { s.Popup(3); }, 2},
        {"Scope(5) of three", [](SoundController& s) { s.Scope(5); }, 3},
        {"Slider(9) of one", [](SoundController& s) { s.Slider(9); }, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The tone of the previous case would add to this one's RMS and shift the level read from
        // it.
        UntilSilent();
        c.play(Sounds());
        EXPECT_EQ(LevelHeard(), c.level);
    }
}

TEST_F(SoundControllerTest, EffectsVolumeScalesWhatPlaySoundRenders) {
    AddLevelledTones();
    ASSERT_TRUE(Load(kLevelledLists));
    float rms[2] = {};
    const float volumes[2] = {1.0f, 0.5f};
    // Both rounds play the same tone over the same number of frames, so the ratio of the two
    // measures depends on the volume alone.
    for (int i = 0; i < 2; ++i) {
        UntilSilent();
        Sounds().SetClickVolume(volumes[i]);
        Sounds().PlaySound("Level4");
        Frames(1);
        rms[i] = RmsOfNextFrames(6);
    }
    // Level4 at full volume should measure about 0.28. This stops the test before the ratio if the
    // first round was near silent, where the division would mean nothing.
    ASSERT_GT(rms[0], 0.1f);
    EXPECT_NEAR(rms[1] / rms[0], 0.5f, 0.01f);
}

TEST_F(SoundControllerTest, EffectsAtZeroSilenceEffectsButNotJinglesOrNamedSounds) {
    ASSERT_TRUE(Load(kServices));
    // The prefab's menu music starts with the scene; left on, it would be heard in every measure
    // and UntilSilent would never see silence.
    Sounds().PlayMusic(-1);
    Sounds().SetClickVolume(0.0f);
    struct Case {
        const char* label;
        std::function<void()> play;
        bool heard;
    };
    // The effects volume reaches whatever goes through PlaySound, the clicks and the hurt sounds.
    // Jingles, death cries and the sounds of AudioManager keep their own loudness.
    const Case cases[] = {
        {"WinSound through PlaySound", [this] { Sounds().PlaySound(Sounds().WinSound); }, false},
        {"a click", [this] { Sounds().Click(2); }, false},
        {"a hurt sound", [this] { Sounds().RandomHurtEffect(); }, false},
        {"the head shot", [this] { Sounds().PlaySound(Sounds().headshotClip); }, false},
        {"the coin jingle through PlaySound2",
         [this] { Sounds().PlaySound2(Sounds().CoinCollected); }, true},
        {"the win jingle", [this] { Sounds().PlayWinMusic(); }, true},
        {"the named sound GunShot", [] { QX::AudioManager::PlayIfPresent("GunShot"); }, true},
        {"a death cry", [this] { Sounds().RandomDeath(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        UntilSilent();
        c.play();
        Frames(1);
        const float rms = RmsOfNextFrames(6);
        if (c.heard) {
            EXPECT_GT(rms, 0.01f);
        } else {
            // Tighter than the 1e-5 that UntilSilent accepts: a volume of zero must leave nothing
            // of the sound, not merely make it faint.
            EXPECT_LT(rms, 1e-6f);
        }
    }
}

TEST_F(SoundControllerTest, MuteSwitchesSilenceOnlyTheSourcesTheyGovern) {
    ASSERT_TRUE(Load(kServices));
    Sounds().PlayMusic(-1);
    struct Case {
        const char* label;
        std::function<void(SoundController&)> play;
        // The two flags are independent: a sound may answer to one switch or to neither, as the
        // death cries do.
        bool silencedByMusicOff;
        bool silencedByEffectsOff;
    };
    const Case cases[] = {
        {"music track", [](SoundController& s) { s.PlayMusic(0); }, true, false},
        {"final action loop", [](SoundController& s) { s.OnFinalAction(true); }, true, false},
        {"effects source", [](SoundController& s) { s.Click(0); }, false, true},
        {"jingle source", [](SoundController& s) { s.PlayLoseMusic(); }, false, true},
        {"death cries", [](SoundController& s) { s.RandomDeath(); }, false, false},
        {"blood", [](SoundController& s) { s.BloodDeath(); }, false, false},
        {"typing", [](SoundController& s) { s.TypingSound(true); }, false, false},
        {"named sound", [](SoundController&) { QX::AudioManager::PlayIfPresent("Explosion"); },
         false, false},
    };
    for (const Case& c : cases) {
        // Exactly one switch is off in each round, so a silence can be put down to that switch.
        for (const bool musicOff : {false, true}) {
            SCOPED_TRACE(std::string(c.label) + (musicOff ? ", music off" : ", effects off"));
            Sounds().SetMusic(!musicOff);
            // Effects are on exactly when music is off, the reverse of the line above.
            Sounds().SetSoundEffect(musicOff);
            c.play(Sounds());
            Frames(1);
            const bool silenced = musicOff ? c.silencedByMusicOff : c.silencedByEffectsOff;
            const float rms = RmsOfNextFrames(6);
            if (silenced) {
                EXPECT_LT(rms, 1e-6f);
            } else {
                EXPECT_GT(rms, 0.005f);
            }
            // Music, the final action and typing may go on sounding by themselves, so they are
            // stopped before the wait; otherwise it would run to its limit and they would leak
            // into the next case.
            Sounds().PlayMusic(-1);
            Sounds().OnFinalAction(false);
            Sounds().TypingSound(false);
            UntilSilent();
        }
    }
}

TEST_F(SoundControllerTest, PlayMusicShowsOneTrackAndMinusOneSilencesUntilTheNext) {
    ASSERT_TRUE(Load(kServices));
    AudioSource& menu = SourceOn("MenuMusic");
    AudioSource& level = SourceOn("LevelMusic");
    Sounds().PlayMusic(1);
    Frames(1);
    EXPECT_FALSE(menu.GetGameObject().ActiveSelf());
    EXPECT_TRUE(level.IsPlaying());
    // Half a second at 60 frames a second, so that a quiet moment in the track does not decide the
    // result.
    EXPECT_GT(RmsOfNextFrames(30), 0.01f);

    Sounds().PlayMusic(-1);
    Frames(1);
    // Two seconds of silence, long enough to notice a track that comes back by itself.
    EXPECT_LT(RmsOfNextFrames(120), 1e-6f);
    EXPECT_FALSE(menu.GetGameObject().ActiveSelf());
    EXPECT_FALSE(level.GetGameObject().ActiveSelf());

    // After -1 both track objects are inactive, so choosing a track must activate its object again
    // as well as play it.
    Sounds().PlayMusic(0);
    Frames(1);
    EXPECT_TRUE(menu.IsPlaying());
    EXPECT_GT(RmsOfNextFrames(30), 0.01f);
}

TEST_F(SoundControllerTest, SavedSettingsReachTheSoundServiceWhenItStarts) {
    // The values have to be stored before Load, since the service takes them over as it starts.
    SavedData::SetFloat("Music", 0.6f);
    SavedData::SetFloat("SoundEffect", 0.25f);
    SavedData::SetInt("Haptics", 0);
    ASSERT_TRUE(Load(kServices));
    EXPECT_FLOAT_EQ(SourceOn("MenuMusic").volume, 0.6f);
    EXPECT_FLOAT_EQ(SourceOn("LevelMusic").volume, 0.6f);
    EXPECT_FLOAT_EQ(SourceOn("Effects").volume, 0.25f);
    EXPECT_FLOAT_EQ(SourceOn("Jingles").volume, 1.0f) << "the effects setting leaves jingles";
    // The fixture sets this process-wide switch to true, so finding false shows that the stored 0
    // was applied.
    EXPECT_FALSE(QX::HapticsController::isVibration);
}

TEST_F(SoundControllerTest, TheFirstServiceOutlivesSceneLoadsAndLaterOnesRemoveThemselves) {
    ASSERT_TRUE(Load(kServices, "Boot"));
    SoundController* first = SoundController::Instance.Get();
    ASSERT_TRUE(Load(nlohmann::json::parse(R"({"objects": [
        {"prefab": "SoundController", "name": "LateSounds"}]})"),
                     "Menu"));
    EXPECT_EQ(SoundController::Instance.Get(), first);
    // Named also searches inactive objects, so null means that the later service is gone and not
    // just switched off.
    EXPECT_EQ(Named("LateSounds"), nullptr);
    EXPECT_TRUE(SourceOn("MenuMusic").IsPlaying()) << "the first service's music plays on";
}

// Every clip name the content's sound service holds is a clip the game synthesises.
TEST_F(SoundControllerTest, EveryClipTheContentNamesIsInTheCatalogue) {
    ASSERT_TRUE(Load(kServices));
    const SoundController& s = Sounds();
    std::vector<std::string> named = {s.WinSound,        s.bloodParticle,  s.zoomSound,
                                      s.GlassBreakSound, s.LoseSound,      s.ProgressSound,
                                      s.GunRewardMusic,  s.CoinCollected,  s.FireSound,
                                      s.BoxHitSound,     s.ExplosionSound, s.levelFail,
                                      s.headshotClip,    s.WarningSound,   s.droidHurtEffectSound};
    for (const auto* list : {&s.EnemyFireSound, &s.clickSounds, &s.popupSounds, &s.sliderSound,
                             &s.HurtEffectSound, &s.scopeSounds, &s.deathsound}) {
        // An empty list would add no names to check and so pass unnoticed.
        EXPECT_FALSE(list->empty());
        named.insert(named.end(), list->begin(), list->end());
    }
    for (const char* source : {"MenuMusic", "LevelMusic", "Typing", "FinalAction"}) {
        named.push_back(SourceOn(source).Clip() ? SourceOn(source).Clip()->Name() : "");
    }
    for (const std::string& clip : named) {
        SCOPED_TRACE(clip);
        // A name must be in the running audio library and also in the list GameClips gives out;
        // neither check implies the other.
        EXPECT_TRUE(audio.Clips().Contains(clip));
        const auto names = QX::GameClips::Names();
        EXPECT_NE(std::find(names.begin(), names.end(), clip), names.end());
    }
    EXPECT_EQ(s.Musics.size(), 2u);
}

}  // namespace
}  // namespace dv::test
