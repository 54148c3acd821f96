#pragma once

namespace QX {

// The sound system and the haptics switch as the saved settings drive them.
class SoundAndHaptics {
public:
    virtual ~SoundAndHaptics() = default;

    // Music volume, 0 (silent) to 1 (full); 0.3 on a fresh profile.
    virtual void SetMusicVolume(float volume) = 0;
    // Volume of the sound-effect source, 0 to 1.
    virtual void SetEffectsVolume(float volume) = 0;
    // Whether the game may vibrate.
    virtual void SetVibration(bool enabled) = 0;
};

}  // namespace QX
