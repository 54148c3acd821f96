#pragma once

#include <string>

#include "engine/audio/VoiceHandle.h"
#include "engine/audio/VoiceParams.h"
#include "engine/audio/VoiceState.h"

namespace dv {

// Where voices are mixed: the sound card (OpenAlDevice), a buffer for tests (LoopbackDevice) or
// nowhere (NullDevice). Every call is safe with a stale or invalid handle.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // "OpenAL Soft", "loopback", "null": for logs.
    virtual std::string Name() const = 0;
    // Starts PARAMS' clip from its beginning; an invalid handle when it cannot play.
    virtual VoiceHandle Start(const VoiceParams& params) = 0;
    // Applies PARAMS' gain, pitch and loop to a playing or paused voice (the clip stays).
    virtual void Change(VoiceHandle voice, const VoiceParams& params) = 0;
    virtual void Pause(VoiceHandle voice) = 0;
    virtual void Resume(VoiceHandle voice) = 0;
    // Silences VOICE and frees it; its handle is stale afterwards.
    virtual void Stop(VoiceHandle voice) = 0;
    // Stopped once a non-looping voice reached its end, and for stale handles.
    virtual VoiceState State(VoiceHandle voice) const = 0;
    // Called once a frame with the real seconds since the last call (1/60 headless): devices
    // without a clock of their own (null, loopback) play that much.
    virtual void Advance(float seconds) = 0;
    // Voices started and not yet stopped, for leak checks.
    virtual int VoiceCount() const = 0;
};

}  // namespace dv
