/*
 * Loads small scenes built from JSON and checks how the audio manager in them plays sounds by
 * name. The tests go through the manager's shared instance, call Play or PlayIfPresent, run some
 * frames, and then read the sound's source, the log or the loudness of the output. That instance
 * survives scene loads, so a test that needs a second manager has to destroy the first and let a
 * frame pass. The last test loads the content's own prefab instead and checks its list of names
 * and clips.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "game/frontend/AudioManager.h"
#include "game/frontend/GameClips.h"
#include "tests/frontend/SoundFixture.h"
#include "tests/support/LogCapture.h"

namespace dv::test {
namespace {

// A manager whose sounds are SOUNDS (a JSON list of Sound records).
nlohmann::json ManagerScene(const std::string& sounds) {
    // The text is left open after the sounds key, and the closing part ends the component, its
    // list, the object, the object list and the scene. SOUNDS therefore has to bring its own
    // square brackets.
    return nlohmann::json::parse(R"({"objects": [{"name": "AudioManager", "components": [
        {"type": "AudioManager", "mixerGroup": "Sounds", "sounds": )" +
                                 sounds + "}]}]}");
}

class AudioManagerTest : public SoundFixture {
protected:
    // INDEX is the sound's place in the scene's list. A manager has to be loaded first, and the
    // reference must not be used after that manager is destroyed.
    QX::Sound& Entry(std::size_t index) { return QX::AudioManager::instance->sounds.at(index); }
};

// One sound record and the lowest and highest volume and pitch that playing it may produce.
struct Spread {
    const char* label;
    const char* sound;
    float lowVolume, highVolume, lowPitch, highPitch;
};

TEST_F(AudioManagerTest, PlaySpreadsVolumeAndPitchWithinTheirRanges) {
    // The bounds are the value times 1 plus or minus half its variance: 0.5 with a variance of 0.4
    // gives 0.5 * 0.8 = 0.4 to 0.5 * 1.2 = 0.6. A variance of 0 leaves the pitch at exactly 2.
    const Spread cases[] = {
        {"defaults", R"({"name": "GunShot", "clip": "GunShot"})", 0.7125f, 0.7875f, 0.95f, 1.05f},
        {"wide volume, fixed pitch",
         R"({"name": "GunShot", "clip": "GunShot", "volume": 0.5, "volumeVariance": 0.4,
             "pitch": 2, "pitchVariance": 0})",
         0.4f, 0.6f, 2.0f, 2.0f},
    };
    for (const Spread& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(Load(ManagerScene(std::string("[") + c.sound + "]"), c.label));
        AudioSource& source = *Entry(0).source;
        // Slot 0 keeps the lowest value and slot 1 the highest. The starting values lie far
        // outside any real volume or pitch, so the first play replaces both.
        float volumes[2] = {1e9f, -1e9f};
        float pitches[2] = {1e9f, -1e9f};
        // With 400 evenly spread draws, missing the lowest or highest tenth of the range is
        // practically impossible, so the checks on the used range do not fail by chance.
        for (int play = 0; play < 400; ++play) {
            QX::AudioManager::instance->Play("GunShot");
            volumes[0] = std::min(volumes[0], source.volume);
            volumes[1] = std::max(volumes[1], source.volume);
            pitches[0] = std::min(pitches[0], source.pitch);
            pitches[1] = std::max(pitches[1], source.pitch);
        }
        constexpr float kRounding = 1e-5f;
        EXPECT_GE(volumes[0], c.lowVolume - kRounding);
        EXPECT_LE(volumes[1], c.highVolume + kRounding);
        EXPECT_GE(pitches[0], c.lowPitch - kRounding);
        EXPECT_LE(pitches[1], c.highPitch + kRounding);
        // The whole range is used, not one value inside it.
        const float volumeSlack = (c.highVolume - c.lowVolume) * 0.1f;
        // For the defaults the range is 0.075 wide and the slack 0.0075, so the lowest volume has
        // to reach 0.72 and the highest 0.78.
        EXPECT_LE(volumes[0], c.lowVolume + volumeSlack);
        EXPECT_GE(volumes[1], c.highVolume - volumeSlack);
        const float pitchSlack = (c.highPitch - c.lowPitch) * 0.1f;
        // A fixed pitch has a range of zero and thus no slack, so the rounding allowance is what
        // keeps the second case from failing on a last digit.
        EXPECT_LE(pitches[0], c.lowPitch + pitchSlack + kRounding);
        EXPECT_GE(pitches[1], c.highPitch - pitchSlack - kRounding);
        EXPECT_TRUE(source.IsPlaying());
        // The manager lives across loads: the next case starts with a fresh one.
        Object::Destroy(&QX::AudioManager::instance->GetGameObject());
        // Lets the removal finish before the next load. A manager that found the old one still
        // there would remove itself.
        Frames(1);
    }
}

TEST_F(AudioManagerTest, AnUnknownNameWarnsAndPlaysNothing) {
    ASSERT_TRUE(Load(ManagerScene(R"([{"name": "GunShot", "clip": "GunShot"}])")));
    // The first name differs from the loaded one only in the case of one letter, so names have to
    // match exactly.
    for (const char* name : {"Gunshot", "Nothing", ""}) {
        SCOPED_TRACE(name);
        // A new capture for each name, so the expected list holds just that name's one warning.
        LogCapture log;
        QX::AudioManager::instance->Play(name);
        EXPECT_EQ(Messages(log), (std::vector<std::string>{std::string("[warning] Sound: ") + name +
                                                           " not found!"}));
        EXPECT_LT(RmsOfNextFrames(3), 1e-6f);
        EXPECT_EQ(Entry(0).source->VoiceCount(), 0);
    }
}

TEST_F(AudioManagerTest, PlayingASoundAgainRestartsItsOneSource) {
    ASSERT_TRUE(Load(ManagerScene(R"([{"name": "GunShot", "clip": "GunShot"}])")));
    QX::AudioManager::PlayIfPresent("GunShot");
    Frames(3);
    QX::AudioManager::PlayIfPresent("GunShot");
    Frames(1);
    EXPECT_TRUE(Entry(0).source->IsPlaying());
    // The second call comes while the first sound may still be running; a source that layered its
    // plays would count 2 here.
    EXPECT_EQ(Entry(0).source->VoiceCount(), 1) << "named sounds do not overlap themselves";
}

TEST_F(AudioManagerTest, TheFirstManagerOutlivesSceneLoadsAndLaterOnesRemoveThemselves) {
    ASSERT_TRUE(Load(ManagerScene(R"([{"name": "GunShot", "clip": "GunShot"}])"), "First"));
    // Kept as a plain pointer to compare identity after the second load.
    QX::AudioManager* first = QX::AudioManager::instance.Get();
    ASSERT_TRUE(Load(nlohmann::json::parse(R"({"objects": [{"name": "Late", "components": [
        {"type": "AudioManager", "sounds": [{"name": "Button", "clip": "Button"}]}]}]})"),
                     "Second"));
    EXPECT_EQ(QX::AudioManager::instance.Get(), first);
    // The whole object of the later manager has to be gone, along with its component.
    EXPECT_EQ(Named("Late"), nullptr);
    QX::AudioManager::PlayIfPresent("GunShot");
    Frames(1);
    // Entry 0 is still the first manager's GunShot; the later list, which held Button, was not
    // merged in or swapped.
    EXPECT_TRUE(Entry(0).source->IsPlaying());
}

TEST_F(AudioManagerTest, WithoutAManagerPlayIfPresentIsSkipped) {
    ASSERT_TRUE(Load(nlohmann::json::parse(R"({"objects": [{"name": "Empty"}]})")));
    LogCapture log;
    QX::AudioManager::PlayIfPresent("GunShot");
    // Having no manager is a normal state for PlayIfPresent, unlike an unknown name given to Play,
    // which warns.
    EXPECT_TRUE(Messages(log).empty());
}

// The content's manager holds every name the game plays, each on a clip of the catalogue.
TEST_F(AudioManagerTest, TheContentManagerHoldsEveryNamedSoundOnACatalogueClip) {
    ASSERT_TRUE(Load(nlohmann::json::parse(R"({"objects": [{"prefab": "AudioManager"}]})")));
    const auto& sounds = QX::AudioManager::instance->sounds;
    for (const char* name :
         {"Button", "GameWin", "GameOver", "ReachLine", "TakeDamage1", "TakeDamage2", "TakeDamage3",
          "KnifeThrow", "BodyHit", "Explosion", "StartMovement", "GunShot", "HeadHit"}) {
        SCOPED_TRACE(name);
        const auto found = std::find_if(sounds.begin(), sounds.end(),
                                        [name](const QX::Sound& s) { return s.name == name; });
        // An ASSERT, because the iterator is dereferenced in the next two checks.
        ASSERT_NE(found, sounds.end());
        EXPECT_NE(found->source->Clip(), nullptr) << found->clip;
        EXPECT_EQ(found->source->outputGroup, "Sounds");
    }
}

}  // namespace
}  // namespace dv::test
