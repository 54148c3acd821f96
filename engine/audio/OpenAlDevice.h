#pragma once

#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/NullDevice.h"
#include "engine/audio/OpenAlMixer.h"

namespace dv {

// The sound card through OpenAL Soft's default device. On a machine without one it says so
// once (per process) and keeps going as a NullDevice, so play state still works. Setting
// ALSOFT_DRIVERS=null in the environment gives OpenAL Soft's own silent output instead.
class OpenAlDevice : public AudioDevice {
public:
    OpenAlDevice();

    // True when no device opened and voices go to the silent fallback.
    bool IsFallback() const { return !mixer->IsOpen(); }

    std::string Name() const override;
    VoiceHandle Start(const VoiceParams& params) override { return Active().Start(params); }
    void Change(VoiceHandle voice, const VoiceParams& params) override {
        Active().Change(voice, params);
    }
    void Pause(VoiceHandle voice) override { Active().Pause(voice); }
    void Resume(VoiceHandle voice) override { Active().Resume(voice); }
    void Stop(VoiceHandle voice) override { Active().Stop(voice); }
    VoiceState State(VoiceHandle voice) const override { return Active().State(voice); }
    void Advance(float seconds) override { Active().Advance(seconds); }
    int VoiceCount() const override { return Active().VoiceCount(); }

private:
    AudioDevice& Active() const;

    std::unique_ptr<OpenAlMixer> mixer;
    std::unique_ptr<NullDevice> fallback;
};

}  // namespace dv
