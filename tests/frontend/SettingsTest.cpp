/*
 * Checks the settings screen against the profile, the audio sources and the haptics switch, on a
 * small scene parsed from the JSON below. The screen starts inactive, so a test can save values
 * first and then call Open, which loads the scene and activates it. A slider's move reaches the
 * screen through the slider's onValueChanged entry, and the tests read the result from the
 * profile, a source's volume or the measured loudness. HapticsController::isVibration is static,
 * so it belongs to no scene and the tests share it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/storage/SavedData.h"
#include "engine/ui/Slider.h"
#include "game/frontend/HapticsController.h"
#include "game/frontend/SoundController.h"
#include "game/frontend/settingsManager.h"
#include "game/profile/Controller.h"
#include "tests/frontend/SoundFixture.h"
#include "tests/support/LogCapture.h"

namespace dv::test {
namespace {

using QX::HapticsController;

// The sound services and a settings screen whose sliders call the screen when they move.
const nlohmann::json kSettingsScene = nlohmann::json::parse(R"({"objects": [
    {"name": "Controller", "components": [{"type": "Controller"}]},
    {"prefab": "SoundController"},
    {"prefab": "AudioManager"},
    {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
     "children": [
       {"name": "Settings", "active": false, "components": [
          {"type": "RectTransform"},
          {"type": "settingsManager", "SoundSlider": {"ref": "Canvas/Settings/EffectsSlider"},
           "MusicSlider": {"ref": "Canvas/Settings/MusicSlider"},
           "HapticsOn": {"ref": "Canvas/Settings/HapticsOn"},
           "HapticsOff": {"ref": "Canvas/Settings/HapticsOff"}}],
        "children": [
          {"name": "EffectsSlider", "components": [{"type": "RectTransform"},
             {"type": "Slider", "onValueChanged": [
                {"target": {"ref": "Canvas/Settings"}, "method": "SettingClickVolume"}]}]},
          {"name": "MusicSlider", "components": [{"type": "RectTransform"},
             {"type": "Slider", "onValueChanged": [
                {"target": {"ref": "Canvas/Settings"}, "method": "SettingMusicVolume"}]}]},
          {"name": "HapticsOn", "components": [{"type": "RectTransform"}]},
          {"name": "HapticsOff", "components": [{"type": "RectTransform"}]}]}]}]})");

class SettingsTest : public SoundFixture {
protected:
    // Loads the scene and shows the settings screen.
    void Open() {
        ASSERT_TRUE(Load(kSettingsScene));
        QX::SoundController::Instance->PlayMusic(-1);
        // This is the screen's first activation, so the profile, the sound services and the test's
        // saved values are already there when it wakes.
        Named("Settings")->SetActive(true);
        Frames(1);
        screen = On<QX::settingsManager>("Settings");
    }
    // NAME must be an object that carries a Slider, as the pointer is dereferenced at once.
    Slider& SliderNamed(std::string_view name) { return *On<Slider>(name); }
    static QX::Controller& Profile() { return *QX::Controller::Instance; }
    // Reads the object's own flag and ignores its parents: HapticsOn can count as shown even while
    // Settings is inactive.
    bool Shown(std::string_view name) { return Named(name)->ActiveSelf(); }

    // Null until Open has loaded the scene and looked it up.
    QX::settingsManager* screen = nullptr;
};

// The two volumes differ, so sliders wired the wrong way round would fail, and the values are
// saved before Open because the screen has to pick them up as it appears.
TEST_F(SettingsTest, TheScreenShowsTheSavedSettings) {
    SavedData::SetFloat("Music", 0.7f);
    SavedData::SetFloat("SoundEffect", 0.4f);
    SavedData::SetInt("Haptics", 0);
    Open();
    EXPECT_FLOAT_EQ(SliderNamed("EffectsSlider").Value(), 0.4f);
    EXPECT_FLOAT_EQ(SliderNamed("MusicSlider").Value(), 0.7f);
    EXPECT_FALSE(Shown("HapticsOn"));
    EXPECT_TRUE(Shown("HapticsOff"));
    EXPECT_FALSE(HapticsController::isVibration);
}

// No frame runs between the move and the checks, so the change has to happen within SetValue. The
// last check shows that the effects source keeps its full volume.
TEST_F(SettingsTest, TheMusicSliderSetsEveryTrackAtOnceAndIsSaved) {
    Open();
    SliderNamed("MusicSlider").SetValue(0.2f);
    EXPECT_FLOAT_EQ(On<AudioSource>("MenuMusic")->volume, 0.2f);
    EXPECT_FLOAT_EQ(On<AudioSource>("LevelMusic")->volume, 0.2f);
    EXPECT_FLOAT_EQ(Profile().GetMusic(), 0.2f);
    EXPECT_FLOAT_EQ(On<AudioSource>("Effects")->volume, 1.0f);
}

// Half the effects volume is half the loudness of a PlaySound clip, heard at once.
TEST_F(SettingsTest, TheEffectsSliderScalesEffectsAtOnceAndIsSaved) {
    Open();
    float rms[2] = {};
    const float values[2] = {1.0f, 0.5f};
    for (int i = 0; i < 2; ++i) {
        // The tail of the previous clip would add to the loudness measured in this pass.
        UntilSilent();
        SliderNamed("EffectsSlider").SetValue(values[i]);
        EXPECT_FLOAT_EQ(Profile().GetClickSound(), values[i]);
        QX::SoundController::Instance->PlaySound("Win");
        Frames(1);
        rms[i] = RmsOfNextFrames(20);
    }
    // A silent first pass would make the ratio below meaningless, or a division by zero. With 0.2
    // at full volume, for example, the second pass must give about 0.1.
    ASSERT_GT(rms[0], 0.01f);
    EXPECT_NEAR(rms[1] / rms[0], 0.5f, 0.01f);
}

TEST_F(SettingsTest, TheHapticsSwitchIsSavedShownAndSurvivesARestart) {
    Open();
    ASSERT_TRUE(HapticsController::isVibration);
    struct Step {
        bool on;
        int saved;
    };
    // The switch starts on, so the first toggle must turn it off and the second on again.
    for (const Step step : {Step{false, 0}, Step{true, 1}}) {
        SCOPED_TRACE(step.on ? "turned on" : "turned off");
        ASSERT_TRUE(screen->CallMethod("ToggleHaptics"));
        EXPECT_EQ(HapticsController::isVibration, step.on);
        EXPECT_EQ(Profile().GetHaptics(), step.saved);
        EXPECT_EQ(Shown("HapticsOn"), step.on);
        EXPECT_EQ(Shown("HapticsOff"), !step.on);
        // A new run starts from the saved value, whatever the switch held before.
        HapticsController::isVibration = !step.on;
        HapticsController::Initialize();
        EXPECT_EQ(HapticsController::isVibration, step.on);
    }
}

TEST_F(SettingsTest, VibrationPlaysOnlyWhileTheSwitchIsOn) {
    Open();
    struct Case {
        bool on;
        float milliseconds;
        const char* logged;
    };
    // The logged seconds are a hundredth of the argument: 10 gives 0.1 and 3 gives 0.03. A null
    // text means that nothing at all may be logged.
    const Case cases[] = {
        {true, 10.0f, "[debug] Haptics: vibration of 0.1 s (no game controller to rumble)"},
        {true, 3.0f, "[debug] Haptics: vibration of 0.03 s (no game controller to rumble)"},
        {false, 10.0f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.milliseconds);
        screen->SettingHapticsControl(c.on);
        // Capturing starts after the switch is set, so only messages from Vibrate are compared.
        LogCapture log;
        HapticsController::Vibrate(c.milliseconds);
        if (c.logged != nullptr) {
            EXPECT_EQ(Messages(log), (std::vector<std::string>{c.logged}));
        } else {
            EXPECT_TRUE(Messages(log).empty());
        }
    }
}

}  // namespace
}  // namespace dv::test
