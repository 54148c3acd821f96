/*
 * Owns the output device, the clips and the volume levels, and drives the registered sources once
 * per Update phase. Sources reach the running system through a file-level pointer that the
 * constructor sets and the destructor clears, and they add or remove themselves as they are
 * enabled or disabled. The source list holds plain pointers, so a source has to leave it before it
 * is destroyed.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/OpenAlDevice.h"
#include "engine/core/Assert.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace dv {

namespace {
AudioSystem* current = nullptr;
}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> initialDevice)
    : device(initialDevice ? std::move(initialDevice) : std::make_unique<OpenAlDevice>()) {
    DV_ASSERT(current == nullptr, "only one audio system may run at a time");
    // Must be set before AdoptExistingSources, because Play on an adopted source looks the system
    // up with Find.
    current = this;
    spdlog::debug("audio: playing on the {} device", device->Name());
    AdoptExistingSources();
}

AudioSystem::~AudioSystem() {
    // Normally every source left with its object; any still here must not reach the device.
    for (AudioSource* source : sources) source->ForgetVoices();
    sources.clear();
    current = nullptr;
}

AudioSystem* AudioSystem::Find() {
    return current;
}

void AudioSystem::AdoptExistingSources() {
    if (!Engine::Exists()) return;
    for (AudioSource* source : Object::FindObjectsOfType<AudioSource>()) {
        if (!source->IsActiveAndEnabled()) continue;
        AddSource(*source);
        // They were enabled before any system could play them.
        if (source->playOnAwake) source->Play();
    }
}

void AudioSystem::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Update) Update();
}

void AudioSystem::Update() {
    // Levels go first, so the time advanced next is played with this frame's values. Ended voices
    // are collected last, so one that runs out during Advance is freed in the same frame.
    for (AudioSource* source : sources) source->PushLevels(*this);
    device->Advance(Time::UnscaledDeltaTime());
    for (AudioSource* source : sources) source->ReleaseEnded(*device);
}

// Map elements do not move, so the returned reference stays valid while other groups are added.
AudioMixerGroup& AudioSystem::Group(std::string_view name) {
    auto found = groups.find(name);
    if (found == groups.end()) {
        found = groups.emplace(std::string(name), AudioMixerGroup(std::string(name))).first;
    }
    return found->second;
}

float AudioSystem::GroupVolume(std::string_view name) const {
    auto found = groups.find(name);
    return found != groups.end() ? found->second.Volume() : 1.0f;
}

void AudioSystem::SetMasterVolume(float value) {
    masterVolume = std::clamp(value, 0.0f, 1.0f);
}

void AudioSystem::SetDuckVolume(float factor) {
    duckVolume = std::clamp(factor, 0.0f, 1.0f);
}

void AudioSystem::AddSource(AudioSource& source) {
    // Both AdoptExistingSources and OnEnable may add a source; listed twice, it would be updated
    // twice a frame and RemoveSource would leave one pointer behind.
    if (std::find(sources.begin(), sources.end(), &source) == sources.end()) {
        sources.push_back(&source);
    }
}

void AudioSystem::RemoveSource(AudioSource& source) {
    auto found = std::find(sources.begin(), sources.end(), &source);
    if (found != sources.end()) sources.erase(found);
}

}  // namespace dv
