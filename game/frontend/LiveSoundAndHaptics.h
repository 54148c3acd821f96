#pragma once

#include "game/services/SoundAndHaptics.h"

namespace QX {

// The saved settings applied to the running game: music and effects volumes to the live
// SoundController (skipped while there is none), the vibration switch to HapticsController.
class LiveSoundAndHaptics : public SoundAndHaptics {
public:
    void SetMusicVolume(float volume) override;
    void SetEffectsVolume(float volume) override;
    void SetVibration(bool enabled) override;
};

}  // namespace QX
