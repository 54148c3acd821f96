#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dv {
class Slider;
}

namespace QX {

// The settings screen: music and effects sliders and the haptics switch, saved at once.
class settingsManager : public dv::Behaviour {
public:
    dv::Ref<dv::Slider> SoundSlider;
    dv::Ref<dv::Slider> MusicSlider;
    dv::Ref<dv::GameObject> HapticsOn;
    dv::Ref<dv::GameObject> HapticsOff;

    static void Describe(dv::FieldTable<settingsManager>& f);

    void SettingMusicVolume();
    void SettingClickVolume();
    void ToggleHaptics();
    void SettingHapticsControl(bool IsOn);

    DV_METHODS(settingsManager, dv::Behaviour, DV_METHOD(settingsManager, SettingMusicVolume),
               DV_METHOD(settingsManager, SettingClickVolume),
               DV_METHOD(settingsManager, ToggleHaptics))

protected:
    void OnEnable() override;
};

}  // namespace QX
