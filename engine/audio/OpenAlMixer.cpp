/*
 * Plays clips through OpenAL sources and buffers. Start finds or uploads the clip's buffer, takes
 * an idle or new source, sets it up, plays it and files it in a voice slot. The other voice calls
 * reach the source through SourceOf, which first makes this mixer's context current. Stop returns
 * the source to the idle list. A voice that plays to its end keeps its slot and source until Stop
 * is called.
 */
#include "engine/audio/OpenAlMixer.h"

#include <AL/alext.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace dv {

namespace {
// Clamping first keeps the cast in range: 1.0 becomes 32767, -1.0 becomes -32767 and 1.5 is
// treated as 1.0.
std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples) {
    std::vector<std::int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        pcm[i] =
            static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    }
    return pcm;
}

// Start must call this for each voice, since a reused source still has the gain, pitch and looping
// of its last one. Negative gain or pitch is raised to 0 because OpenAL rejects it.
void ApplyParams(ALuint source, const VoiceParams& params) {
    alSourcef(source, AL_GAIN, std::max(params.gain, 0.0f));
    alSourcef(source, AL_PITCH, std::max(params.pitch, 0.0f));
    alSourcei(source, AL_LOOPING, params.loop ? AL_TRUE : AL_FALSE);
}
}  // namespace

// The mixer owns the device from here on. If no context can be made, the device stays open until
// the destructor closes it, while IsOpen reports false.
OpenAlMixer::OpenAlMixer(ALCdevice* openedDevice, const ALCint* attributes) : device(openedDevice) {
    if (device == nullptr) return;
    context = alcCreateContext(device, attributes);
    if (context == nullptr) {
        spdlog::warn("OpenAL: no context on the device (error {:#x}); audio is silent",
                     alcGetError(device));
        return;
    }
    alcMakeContextCurrent(context);
    alDistanceModel(AL_NONE);
    // The extension query and the distance model act on the current context, so both must follow
    // alcMakeContextCurrent.
    floatClips = alIsExtensionPresent("AL_EXT_float32") == AL_TRUE;
}

OpenAlMixer::~OpenAlMixer() {
    if (Use()) {
        // Live sources join the idle ones so that one loop frees both. The order below matters:
        // OpenAL refuses to delete a buffer still attached to a source, and the context must go
        // before its device closes.
        voices.ForEach([this](ALuint& source) { idleSources.push_back(source); });
        for (ALuint source : idleSources) {
            alSourceStop(source);
            alDeleteSources(1, &source);
        }
        for (auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer.id);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    if (device != nullptr) alcCloseDevice(device);
}

// OpenAL calls act on whichever context is current, so methods go through here before touching
// sources or buffers. Though const, it can switch the current context.
bool OpenAlMixer::Use() const {
    if (context == nullptr) return false;
    if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
    return true;
}

// Returns 0 when the upload fails. A failure is not stored, so the next Start of that clip tries
// again.
ALuint OpenAlMixer::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    auto found = buffers.find(clip.get());
    if (found != buffers.end()) return found->second.id;
    ALuint id = 0;
    // Clears any earlier error, so the check after the upload reports only on this clip.
    alGetError();
    alGenBuffers(1, &id);
    const auto rate = static_cast<ALsizei>(clip->SampleRate());
    if (clip->Format() == SampleFormat::Float32 && floatClips) {
        const auto& samples = clip->FloatSamples();
        alBufferData(id, AL_FORMAT_MONO_FLOAT32, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(float)), rate);
    } else {
        // A named local keeps the converted samples alive until alBufferData has copied them.
        const std::vector<std::int16_t> converted = clip->Format() == SampleFormat::Float32
                                                        ? ToPcm16(clip->FloatSamples())
                                                        : std::vector<std::int16_t>{};
        const auto& samples =
            clip->Format() == SampleFormat::Pcm16 ? clip->Pcm16Samples() : converted;
        alBufferData(id, AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), rate);
    }
    if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
        spdlog::warn("OpenAL: clip '{}' could not be uploaded (error {:#x})", clip->Name(), error);
        alDeleteBuffers(1, &id);
        return 0;
    }
    buffers[clip.get()] = Buffer{clip, id};
    return id;
}

ALuint OpenAlMixer::TakeSource() {
    if (!idleSources.empty()) {
        const ALuint source = idleSources.back();
        idleSources.pop_back();
        return source;
    }
    ALuint source = 0;
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return 0;
    // Set once per source; it survives reuse because neither Stop nor ApplyParams changes it.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    return source;
}

const ALuint* OpenAlMixer::SourceOf(VoiceHandle voice) const {
    return Use() ? voices.Find(voice) : nullptr;
}

VoiceHandle OpenAlMixer::Start(const VoiceParams& params) {
    if (!params.clip || params.clip->Frames() == 0 || !Use()) return {};
    // The buffer comes first, so a failed upload leaves no source taken out of the idle list.
    const ALuint buffer = BufferFor(params.clip);
    if (buffer == 0) return {};
    const ALuint source = TakeSource();
    if (source == 0) {
        spdlog::warn("OpenAL: out of voices; '{}' is not played", params.clip->Name());
        return {};
    }
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    ApplyParams(source, params);
    alSourcePlay(source);
    return voices.Add(source);
}

void OpenAlMixer::Change(VoiceHandle voice, const VoiceParams& params) {
    if (const ALuint* source = SourceOf(voice)) ApplyParams(*source, params);
}

void OpenAlMixer::Pause(VoiceHandle voice) {
    if (const ALuint* source = SourceOf(voice);
        source != nullptr && State(voice) == VoiceState::Playing) {
        alSourcePause(*source);
    }
}

// The Paused test matters: alSourcePlay on an ended source would start the clip again from the
// beginning.
void OpenAlMixer::Resume(VoiceHandle voice) {
    if (const ALuint* source = SourceOf(voice);
        source != nullptr && State(voice) == VoiceState::Paused) {
        alSourcePlay(*source);
    }
}

void OpenAlMixer::Stop(VoiceHandle voice) {
    const ALuint* source = SourceOf(voice);
    if (source == nullptr) return;
    alSourceStop(*source);
    // Detaching is allowed only once the source has stopped, so this follows alSourceStop.
    alSourcei(*source, AL_BUFFER, 0);
    idleSources.push_back(*source);
    // Must come last: source points into the slot, and Remove resets the value there.
    voices.Remove(voice);
}

// A source that has ended, or a handle that is no longer known, reads as Stopped.
VoiceState OpenAlMixer::State(VoiceHandle voice) const {
    const ALuint* source = SourceOf(voice);
    if (source == nullptr) return VoiceState::Stopped;
    ALint state = AL_STOPPED;
    alGetSourcei(*source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) return VoiceState::Playing;
    if (state == AL_PAUSED) return VoiceState::Paused;
    return VoiceState::Stopped;
}

}  // namespace dv
