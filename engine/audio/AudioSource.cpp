/*
 * Turns play, pause and stop requests into voices on the running AudioSystem's device and keeps
 * their handles: one main voice and a list of one-shots. OnEnable joins the system; OnDisable
 * stops the voices and then leaves it. While joined, the source gets PushLevels and then
 * ReleaseEnded once per Update phase, which carries field changes to the voices and frees ended
 * ones. No pointer to the system is stored: it is looked up with AudioSystem::Find or passed in,
 * so a source can outlive it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/sceneio/FieldTable.h"

namespace dv {

namespace {
constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 10.0f;
}  // namespace

void AudioSource::Describe(FieldTable<AudioSource>& f) {
    // Bound to the setter rather than to the field, so a new name also drops the clip resolved
    // from the old one.
    f.Add("clip", &AudioSource::SetClipName);
    f.Add("volume", &AudioSource::volume);
    f.Add("pitch", &AudioSource::pitch);
    f.Add("loop", &AudioSource::loop);
    f.Add("mute", &AudioSource::mute);
    f.Add("playOnAwake", &AudioSource::playOnAwake);
    f.Add("outputGroup", &AudioSource::outputGroup);
}

void AudioSource::OnEnable() {
    AudioSystem* system = AudioSystem::Find();
    // A system created later picks up active sources itself, in AdoptExistingSources, and starts
    // the playOnAwake ones then.
    if (system == nullptr) return;
    system->AddSource(*this);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    AudioSystem* system = AudioSystem::Find();
    if (system == nullptr) return;
    StopAll(system->Device());
    system->RemoveSource(*this);
}

// Gate shared by Play and PlayOneShot. A source that is not enabled is not in the system's list,
// so a voice started on it would get no level updates and would not be released at its end. ACTION
// completes the warning text.
AudioSystem* AudioSource::ReadySystem(std::string_view action) const {
    AudioSystem* system = AudioSystem::Find();
    if (system == nullptr) {
        spdlog::warn("AudioSource on '{}': {} without an AudioSystem does nothing",
                     GetGameObject().Name(), action);
        return nullptr;
    }
    if (!IsActiveAndEnabled()) {
        spdlog::warn("AudioSource on '{}': cannot {} while disabled or inactive",
                     GetGameObject().Name(), action);
        return nullptr;
    }
    return system;
}

// A successful lookup is cached, so a clip added to the library later under the same name is not
// picked up until SetClip or SetClipName is called. A failed lookup is tried again on the next
// call.
std::shared_ptr<const AudioClip> AudioSource::Clip() {
    if (!clip && !clipName.empty()) {
        if (AudioSystem* system = AudioSystem::Find()) clip = system->Clips().Find(clipName);
    }
    return clip;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> value) {
    clip = std::move(value);
    // A null clip clears the name too; otherwise Clip would look the old one up again.
    clipName = clip ? clip->Name() : std::string();
}

void AudioSource::SetClipName(std::string name) {
    clipName = std::move(name);
    clip = nullptr;
}

float AudioSource::ClampedPitch() const {
    return std::clamp(pitch, kMinPitch, kMaxPitch);
}

float AudioSource::Gain(const AudioSystem& system) const {
    if (mute) return 0.0f;
    // Volume 0.8, group 0.5, master 1 and duck 0.25 give 0.1.
    return std::clamp(volume, 0.0f, 1.0f) * system.GroupVolume(outputGroup) *
           system.MasterVolume() * system.DuckVolume();
}

void AudioSource::Play() {
    AudioSystem* system = ReadySystem("play");
    if (system == nullptr) return;
    AudioDevice& device = system->Device();
    // The old voice must be stopped before its handle is overwritten, or nothing could reach it
    // any more. This comes before the clip check, so Play without a clip still ends the previous
    // sound.
    device.Stop(mainVoice);
    mainVoice = {};
    // Clearing the flag alone would strand the held one-shots, because UnPause returns early when
    // the source is not paused.
    if (paused) {
        for (const OneShot& shot : oneShots) device.Resume(shot.voice);
        paused = false;
    }
    const std::shared_ptr<const AudioClip> playing = Clip();
    if (!playing) {
        spdlog::warn("AudioSource on '{}': Play without a clip", GetGameObject().Name());
        return;
    }
    // A failed start stores an invalid handle, which the IsValid checks treat as no main voice.
    mainVoice = device.Start({playing, Gain(*system), ClampedPitch(), loop});
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale) {
    AudioSystem* system = ReadySystem("play a one-shot");
    if (system == nullptr) return;
    if (!shot) {
        spdlog::warn("AudioSource on '{}': PlayOneShot without a clip", GetGameObject().Name());
        return;
    }
    // The scale is stored with the voice because PushLevels recomputes the gain each frame. With
    // the other levels at 1, volume 0.5 and scale 0.4 give 0.2 both here and there.
    const float scale = std::clamp(volumeScale, 0.0f, 1.0f);
    const VoiceHandle voice =
        system->Device().Start({std::move(shot), Gain(*system) * scale, ClampedPitch(), false});
    if (voice.IsValid()) oneShots.push_back({voice, scale});
}

void AudioSource::PlayOneShot(std::string_view name, float volumeScale) {
    AudioSystem* system = AudioSystem::Find();
    // Without a system the call still goes on with a null clip, so that ReadySystem logs the
    // warning.
    PlayOneShot(system != nullptr ? system->Clips().Find(name) : nullptr, volumeScale);
}

void AudioSource::Stop() {
    if (AudioSystem* system = AudioSystem::Find()) StopAll(system->Device());
}

void AudioSource::StopAll(AudioDevice& device) {
    device.Stop(mainVoice);
    mainVoice = {};
    for (const OneShot& shot : oneShots) device.Stop(shot.voice);
    oneShots.clear();
    // A flag left true would make the next Pause return early and hold nothing.
    paused = false;
}

void AudioSource::Pause() {
    AudioSystem* system = AudioSystem::Find();
    // A second Pause does nothing, so one-shots started since the first one keep sounding.
    if (system == nullptr || paused) return;
    system->Device().Pause(mainVoice);
    for (const OneShot& shot : oneShots) system->Device().Pause(shot.voice);
    paused = true;
}

void AudioSource::UnPause() {
    AudioSystem* system = AudioSystem::Find();
    if (system == nullptr || !paused) return;
    system->Device().Resume(mainVoice);
    for (const OneShot& shot : oneShots) system->Device().Resume(shot.voice);
    paused = false;
}

bool AudioSource::IsPlaying() const {
    AudioSystem* system = AudioSystem::Find();
    if (system == nullptr) return false;
    const AudioDevice& device = system->Device();
    if (device.State(mainVoice) == VoiceState::Playing) return true;
    return std::any_of(oneShots.begin(), oneShots.end(), [&device](const OneShot& shot) {
        return device.State(shot.voice) == VoiceState::Playing;
    });
}

void AudioSource::PushLevels(AudioSystem& system) {
    AudioDevice& device = system.Device();
    const float gain = Gain(system);
    const float speed = ClampedPitch();
    if (mainVoice.IsValid()) device.Change(mainVoice, {nullptr, gain, speed, loop});
    // One-shots pass false for loop, so the source's loop setting does not make them repeat.
    for (const OneShot& shot : oneShots) {
        device.Change(shot.voice, {nullptr, gain * shot.volumeScale, speed, false});
    }
}

// The device counts a voice until Stop is called, even after it ended by itself, so each one is
// stopped before its handle is dropped. Paused voices are not Stopped and stay.
void AudioSource::ReleaseEnded(AudioDevice& device) {
    if (mainVoice.IsValid() && device.State(mainVoice) == VoiceState::Stopped) {
        device.Stop(mainVoice);
        mainVoice = {};
    }
    std::erase_if(oneShots, [&device](const OneShot& shot) {
        if (device.State(shot.voice) != VoiceState::Stopped) return false;
        device.Stop(shot.voice);
        return true;
    });
}

// Makes no device call, which suits its use in the system's destructor.
void AudioSource::ForgetVoices() {
    mainVoice = {};
    oneShots.clear();
    paused = false;
}

// A voice that has ended still counts until ReleaseEnded runs.
int AudioSource::VoiceCount() const {
    return (mainVoice.IsValid() ? 1 : 0) + static_cast<int>(oneShots.size());
}

}  // namespace dv
