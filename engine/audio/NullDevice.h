#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/VoiceSlots.h"

namespace dv {

// A silent device for headless runs: voices keep their position, pause and end as they would
// on a sound card (a clip of 0.5 s at pitch 2 ends after 0.25 s of Advance), so game logic
// that waits for a sound behaves the same.
class NullDevice : public AudioDevice {
public:
    std::string Name() const override { return "null"; }
    VoiceHandle Start(const VoiceParams& params) override;
    void Change(VoiceHandle voice, const VoiceParams& params) override;
    void Pause(VoiceHandle voice) override;
    void Resume(VoiceHandle voice) override;
    void Stop(VoiceHandle voice) override;
    VoiceState State(VoiceHandle voice) const override;
    void Advance(float seconds) override;
    int VoiceCount() const override { return voices.Count(); }

private:
    struct Voice {
        double length = 0.0;    // seconds at pitch 1
        double position = 0.0;  // seconds into the clip
        float pitch = 1.0f;
        bool loop = false;
        VoiceState state = VoiceState::Stopped;
    };

    VoiceSlots<Voice> voices;
};

}  // namespace dv
