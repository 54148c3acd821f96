#pragma once

#include "game/services/SoundAndHaptics.h"

namespace QX {

// Sound and haptics levels kept in memory: what a headless run plays with, and what tests read.
class MemorySoundAndHaptics : public SoundAndHaptics {
public:
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    void SetEffectsVolume(float volume) override { effectsVolume = volume; }
    void SetVibration(bool enabled) override { vibration = enabled; }

    float MusicVolume() const { return musicVolume; }
    float EffectsVolume() const { return effectsVolume; }
    bool Vibration() const { return vibration; }

private:
    float musicVolume = 1.0f;
    float effectsVolume = 1.0f;
    bool vibration = true;
};

}  // namespace QX
