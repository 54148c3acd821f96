#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/VoiceSlots.h"

namespace dv {

// Voices on an OpenAL Soft device that is already open: one AL source per voice (reused),
// one AL buffer per clip (uploaded on first play, kept while the mixer lives). Sources are
// 2D: relative to the listener, no distance fall-off, so gain is exactly volume.
class OpenAlMixer : public AudioDevice {
public:
    // Takes DEVICE (may be nullptr: then nothing plays) and makes a context on it with
    // ATTRIBUTES (a 0-terminated list, or nullptr).
    OpenAlMixer(ALCdevice* device, const ALCint* attributes);
    ~OpenAlMixer() override;
    OpenAlMixer(const OpenAlMixer&) = delete;
    OpenAlMixer& operator=(const OpenAlMixer&) = delete;

    // True when a device and its context are open.
    bool IsOpen() const { return context != nullptr; }

    std::string Name() const override { return "OpenAL Soft"; }
    VoiceHandle Start(const VoiceParams& params) override;
    void Change(VoiceHandle voice, const VoiceParams& params) override;
    void Pause(VoiceHandle voice) override;
    void Resume(VoiceHandle voice) override;
    void Stop(VoiceHandle voice) override;
    VoiceState State(VoiceHandle voice) const override;
    void Advance(float seconds) override { (void)seconds; }
    int VoiceCount() const override { return voices.Count(); }

protected:
    ALCdevice* Device() const { return device; }
    // Makes this mixer's context current, in case another one took over; false when closed.
    bool Use() const;

private:
    struct Buffer {
        std::shared_ptr<const AudioClip> clip;  // held so its address is never reused
        ALuint id = 0;
    };

    ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip);
    ALuint TakeSource();
    const ALuint* SourceOf(VoiceHandle voice) const;

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool floatClips = false;
    std::map<const AudioClip*, Buffer> buffers;
    VoiceSlots<ALuint> voices;
    std::vector<ALuint> idleSources;
};

}  // namespace dv
