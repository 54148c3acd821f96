#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dv {
class Slider;
template <class T>
class FieldTable;
}  // namespace dv

namespace QX {

// The settings screen: music and effects sliders and the haptics switch, saved at once.
class settingsManager : public dv::Behaviour {
public:
    dv::Ref<dv::Slider> SoundSlider;
    dv::Ref<dv::Slider> MusicSlider;
    dv::Ref<dv::GameObject> HapticsOn;
    dv::Ref<dv::GameObject> HapticsOff;

    static void Describe(dv::FieldTable<settingsManager>& f);

    // The music slider moved: every track takes its value (0..1), which is saved.
    void SettingMusicVolume();
    // The effects slider moved: the effects source takes its value (0..1), which is saved.
    void SettingClickVolume();
    // The haptics switch tapped: vibration flips, is saved and shown.
    void ToggleHaptics();
    // Vibration on (ISON) or off, saved at once, with the matching picture shown.
    void SettingHapticsControl(bool IsOn);

    DV_METHODS(settingsManager, dv::Behaviour, DV_METHOD(settingsManager, SettingMusicVolume),
               DV_METHOD(settingsManager, SettingClickVolume),
               DV_METHOD(settingsManager, ToggleHaptics))

protected:
    void OnEnable() override;
};

}  // namespace QX
