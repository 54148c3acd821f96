/*
 * Plays named sounds through one audio source per entry, all attached to the manager's own object.
 * Awake claims the shared instance, registers the game's clips and builds the sources; after that
 * Play and Pause look an entry up by name and set a freshly varied volume and pitch on its source
 * before acting on it.
 */
#include "game/frontend/AudioManager.h"

#include <spdlog/spdlog.h>

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/sceneio/FieldTable.h"
#include "game/frontend/GameClips.h"

namespace QX {

dv::Ref<AudioManager> AudioManager::instance;

namespace {
// BASE spread by up to half of VARIANCE either way: 0.75 with 0.1 gives 0.7125..0.7875.
float Varied(float base, float variance) {
    const float half = variance / 2.0f;
    return base * (1.0f + dv::Random::Range(-half, half));
}
}  // namespace

void AudioManager::Describe(dv::FieldTable<AudioManager>& f) {
    f.Add("mixerGroup", &AudioManager::mixerGroup);
    f.Add("sounds", &AudioManager::sounds);
}

void AudioManager::Awake() {
    // The first manager wins. The return comes before the instance is touched, so a duplicate
    // neither replaces it nor builds sources of its own.
    if (instance) {
        spdlog::debug("A second AudioManager on '{}' removes its object", GetGameObject().Name());
        dv::Object::Destroy(&GetGameObject());
        return;
    }
    instance = this;
    // Sources live on this object, so it has to outlast a scene change for sounds to go on
    // working.
    dv::Engine::Current().Scenes().DontDestroyOnLoad(GetGameObject());
    if (dv::AudioSystem* audio = dv::AudioSystem::Find()) GameClips::AddTo(audio->Clips());
    for (Sound& sound : sounds) sound.source = AddSourceFor(sound);
}

dv::AudioSource* AudioManager::AddSourceFor(const Sound& sound) {
    auto source = std::make_unique<dv::AudioSource>();
    // Set before it is attached: attaching enables it, and it must not play then.
    source->playOnAwake = false;
    source->SetClipName(sound.clip);
    source->loop = sound.loop;
    source->outputGroup = mixerGroup;
    // Attach takes over ownership; the pointer handed back is only borrowed. The cast holds
    // because the object was made as an AudioSource just above.
    return static_cast<dv::AudioSource*>(GetGameObject().Attach(std::move(source)));
}

Sound* AudioManager::Find(std::string_view name) {
    for (Sound& sound : sounds) {
        if (sound.name == name) return &sound;
    }
    spdlog::warn("Sound: {} not found!", name);
    return nullptr;
}

dv::AudioSource* AudioManager::Prepared(std::string_view name) {
    Sound* sound = Find(name);
    // The source is unset until Awake has run, so an early call plays nothing.
    if (sound == nullptr || !sound->source) return nullptr;
    // Varied from the entry's own values, not from the source's current ones, so repeated plays do
    // not drift.
    sound->source->volume = Varied(sound->volume, sound->volumeVariance);
    sound->source->pitch = Varied(sound->pitch, sound->pitchVariance);
    return sound->source.Get();
}

void AudioManager::Play(std::string_view sound) {
    if (dv::AudioSource* source = Prepared(sound)) source->Play();
}

void AudioManager::Pause(std::string_view sound) {
    if (dv::AudioSource* source = Prepared(sound)) source->Pause();
}

void AudioManager::PlayIfPresent(std::string_view name) {
    if (instance) instance->Play(name);
}

}  // namespace QX
