/*
 * Keeps the settings controls, the live sound and vibration state and the saved profile in step.
 * OnEnable copies the Controller's values into the controls; after that a change goes from the
 * control to the live service and to the Controller. Either of those may be absent, and the other
 * still gets the value.
 */
#include "game/frontend/settingsManager.h"

#include "engine/core/GameObject.h"
#include "engine/sceneio/FieldTable.h"
#include "engine/ui/Slider.h"
#include "game/frontend/HapticsController.h"
#include "game/frontend/SoundController.h"
#include "game/profile/Controller.h"

namespace QX {

void settingsManager::Describe(dv::FieldTable<settingsManager>& f) {
    f.Add("SoundSlider", &settingsManager::SoundSlider);
    f.Add("MusicSlider", &settingsManager::MusicSlider);
    f.Add("HapticsOn", &settingsManager::HapticsOn);
    f.Add("HapticsOff", &settingsManager::HapticsOff);
}

void settingsManager::OnEnable() {
    if (!Controller::Instance) return;
    const Controller& profile = *Controller::Instance;
    // Set without notifying, so that filling in the sliders does not run their change handlers and
    // save the values again.
    if (SoundSlider) SoundSlider->SetValueWithoutNotify(profile.GetClickSound());
    if (MusicSlider) MusicSlider->SetValueWithoutNotify(profile.GetMusic());
    // Uses the same path as a tap, so isVibration follows the saved setting too. Only 1 counts as
    // on; another value is saved back as 0.
    SettingHapticsControl(profile.GetHaptics() == 1);
}

void settingsManager::SettingMusicVolume() {
    if (!MusicSlider) return;
    const float value = MusicSlider->Value();
    if (SoundController::Instance) SoundController::Instance->SetMusicVoluem(value);
    if (Controller::Instance) Controller::Instance->SetMusic(value);
}

void settingsManager::SettingClickVolume() {
    if (!SoundSlider) return;
    const float value = SoundSlider->Value();
    if (SoundController::Instance) SoundController::Instance->SetClickVolume(value);
    if (Controller::Instance) Controller::Instance->SetClickSound(value);
}

void settingsManager::ToggleHaptics() {
    // Flips the live flag rather than the saved value, so the switch works without a Controller.
    SettingHapticsControl(!HapticsController::isVibration);
}

void settingsManager::SettingHapticsControl(bool IsOn) {
    HapticsController::isVibration = IsOn;
    if (Controller::Instance) Controller::Instance->SetHaptics(IsOn ? 1 : 0);
    if (HapticsOn) HapticsOn->SetActive(IsOn);
    if (HapticsOff) HapticsOff->SetActive(!IsOn);
}

}  // namespace QX
