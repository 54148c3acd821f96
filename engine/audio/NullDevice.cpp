/*
 * Simulates playback with a clock instead of sound. Start records a clip's length in seconds, and
 * Advance moves the position of each playing voice by time multiplied by pitch. Pause and Resume
 * switch only between Playing and Paused, so an ended voice cannot be revived. It keeps its slot,
 * and counts in VoiceCount, until Stop removes it.
 */
#include "engine/audio/NullDevice.h"

#include <cmath>

namespace dv {

VoiceHandle NullDevice::Start(const VoiceParams& params) {
    if (!params.clip) return {};
    Voice voice;
    voice.length = static_cast<double>(params.clip->Frames()) / params.clip->SampleRate();
    voice.pitch = params.pitch;
    voice.loop = params.loop;
    // An empty clip gets a valid handle but starts out Stopped. A Playing voice therefore has a
    // length above zero, which fmod in Advance relies on.
    voice.state = voice.length > 0.0 ? VoiceState::Playing : VoiceState::Stopped;
    return voices.Add(voice);
}

void NullDevice::Change(VoiceHandle voice, const VoiceParams& params) {
    if (Voice* found = voices.Find(voice)) {
        found->pitch = params.pitch;
        found->loop = params.loop;
    }
}

void NullDevice::Pause(VoiceHandle voice) {
    Voice* found = voices.Find(voice);
    if (found != nullptr && found->state == VoiceState::Playing) found->state = VoiceState::Paused;
}

void NullDevice::Resume(VoiceHandle voice) {
    Voice* found = voices.Find(voice);
    if (found != nullptr && found->state == VoiceState::Paused) found->state = VoiceState::Playing;
}

void NullDevice::Stop(VoiceHandle voice) {
    voices.Remove(voice);
}

VoiceState NullDevice::State(VoiceHandle voice) const {
    const Voice* found = voices.Find(voice);
    return found != nullptr ? found->state : VoiceState::Stopped;
}

void NullDevice::Advance(float seconds) {
    voices.ForEach([seconds](Voice& voice) {
        if (voice.state != VoiceState::Playing) return;
        voice.position += static_cast<double>(seconds) * voice.pitch;
        if (voice.position < voice.length) return;
        if (voice.loop) {
            // Keeps the overshoot: a 0.5 s loop reaching 0.7 s continues at 0.2 s.
            voice.position = std::fmod(voice.position, voice.length);
        } else {
            voice.state = VoiceState::Stopped;
        }
    });
}

}  // namespace dv
