/*
 * Plays the game's music and effects through a handful of audio sources and outlives scene changes
 * as a single shared Instance. Awake claims that place or removes the duplicate, and Start then
 * has the Controller apply the settings. Music tracks are separate objects, of which PlayMusic
 * leaves one active, while effects are clip names sent to a source. Most interface clips go
 * through PlaySound on soundSource, and the result jingles go through PlaySound2 on soundSource2.
 * Sources that are not set are skipped, so a partly filled scene stays silent instead of failing.
 */
#include "game/frontend/SoundController.h"

#include <spdlog/spdlog.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/sceneio/FieldTable.h"
#include "game/frontend/GameClips.h"
#include "game/profile/Controller.h"

namespace QX {

dv::Ref<SoundController> SoundController::Instance;

namespace {

void OneShot(const dv::Ref<dv::AudioSource>& source, std::string_view clip) {
    if (source) source->PlayOneShot(clip);
}

void SetMuted(const dv::Ref<dv::AudioSource>& source, bool muted) {
    if (source) source->mute = muted;
}

// Entry INDEX of the non-empty CLIPS, wrapped into the list: 7 of five is the third.
std::string_view Wrapped(const std::vector<std::string>& clips, int index) {
    // The remainder of a negative number is negative in C++, so count is added and the remainder
    // taken again: -1 of five becomes 4, the last entry. An empty list would divide by zero.
    const int count = static_cast<int>(clips.size());
    return clips[static_cast<std::size_t>(((index % count) + count) % count)];
}

// A uniformly random entry of the non-empty CLIPS.
std::string_view AnyOf(const std::vector<std::string>& clips) {
    return clips[static_cast<std::size_t>(dv::Random::Range(0, static_cast<int>(clips.size())))];
}

}  // namespace

void SoundController::Describe(dv::FieldTable<SoundController>& f) {
    f.Add("Musics", &SoundController::Musics);
    f.Add("soundSource", &SoundController::soundSource);
    f.Add("soundSource2", &SoundController::soundSource2);
    f.Add("soundSource3", &SoundController::soundSource3);
    f.Add("soundSource4", &SoundController::soundSource4);
    f.Add("typingSourcse", &SoundController::typingSourcse);
    f.Add("WinSound", &SoundController::WinSound);
    f.Add("bloodParticle", &SoundController::bloodParticle);
    f.Add("zoomSound", &SoundController::zoomSound);
    f.Add("GlassBreakSound", &SoundController::GlassBreakSound);
    f.Add("LoseSound", &SoundController::LoseSound);
    f.Add("ProgressSound", &SoundController::ProgressSound);
    f.Add("GunRewardMusic", &SoundController::GunRewardMusic);
    f.Add("CoinCollected", &SoundController::CoinCollected);
    f.Add("FireSound", &SoundController::FireSound);
    f.Add("BoxHitSound", &SoundController::BoxHitSound);
    f.Add("ExplosionSound", &SoundController::ExplosionSound);
    f.Add("levelFail", &SoundController::levelFail);
    f.Add("headshotClip", &SoundController::headshotClip);
    f.Add("EnemyFireSound", &SoundController::EnemyFireSound);
    f.Add("WarningSound", &SoundController::WarningSound);
    f.Add("clickSounds", &SoundController::clickSounds);
    f.Add("popupSounds", &SoundController::popupSounds);
    f.Add("sliderSound", &SoundController::sliderSound);
    f.Add("HurtEffectSound", &SoundController::HurtEffectSound);
    f.Add("droidHurtEffectSound", &SoundController::droidHurtEffectSound);
    f.Add("scopeSounds", &SoundController::scopeSounds);
    f.Add("deathsound", &SoundController::deathsound);
    f.Add("finalActionSource", &SoundController::finalActionSource);
}

void SoundController::Awake() {
    // The reference tests false once its object is gone, so a later controller can then take the
    // place.
    if (Instance) {
        spdlog::debug("A second SoundController on '{}' removes its object",
                      GetGameObject().Name());
        dv::Object::Destroy(&GetGameObject());
        // Leaves before Instance is touched, so callers keep the first controller and its sources.
        return;
    }
    Instance = this;
    // Keeps the object through scene loads; otherwise Instance would go empty with the first
    // scene.
    dv::Engine::Current().Scenes().DontDestroyOnLoad(GetGameObject());
    // Done only by the controller that stays, so a duplicate does not add the clips again.
    if (dv::AudioSystem* audio = dv::AudioSystem::Find()) GameClips::AddTo(audio->Clips());
}

void SoundController::Start() {
    // A duplicate must not apply the settings, even if its Start still runs.
    if (Instance != this) return;
    if (!Controller::Instance) {
        spdlog::debug("SoundController: no profile store, the default settings stay");
        return;
    }
    Controller::Instance->SetSettings();
}

// Null when the track is not set or has no AudioSource, so callers test the result before using
// it.
dv::AudioSource* SoundController::TrackSource(const dv::Ref<dv::Transform>& track) {
    return track ? track->GetGameObject().GetComponent<dv::AudioSource>() : nullptr;
}

// Switches whole track objects: with three tracks, scene 1 leaves only the second active. An index
// outside the list, such as -1, turns them all off.
void SoundController::PlayMusic(int scene) {
    for (std::size_t index = 0; index < Musics.size(); ++index) {
        if (Musics[index])
            Musics[index]->GetGameObject().SetActive(static_cast<int>(index) == scene);
    }
}

void SoundController::SetMusicVoluem(float value) {
    // Goes through every track, not just the active one, so a later PlayMusic does not bring back
    // an old volume.
    for (const dv::Ref<dv::Transform>& track : Musics) {
        if (dv::AudioSource* source = TrackSource(track)) source->volume = value;
    }
}

// Reaches beyond clicks: pop-up, slider, scope and hurt sounds share this source and change with
// it.
void SoundController::SetClickVolume(float value) {
    if (soundSource) soundSource->volume = value;
}

void SoundController::PlaySound(std::string_view clip) {
    OneShot(soundSource, clip);
}

void SoundController::PlaySound2(std::string_view clip) {
    OneShot(soundSource2, clip);
}

// Stops the source rather than one clip, so it affects whatever was sent through PlaySound2, the
// coin sound as well as the win and lose music.
void SoundController::StopSound2() {
    if (soundSource2) soundSource2->Stop();
}

void SoundController::PlayWinMusic() {
    PlaySound2(WinSound);
}

void SoundController::PlayLoseMusic() {
    PlaySound2(LoseSound);
}

void SoundController::PlayProgressMusic() {
    PlaySound2(ProgressSound);
}

void SoundController::PlayGunRewardMusic() {
    PlaySound2(GunRewardMusic);
}

void SoundController::PlayFromList(const std::vector<std::string>& clips, int index,
                                   std::string_view list) {
    // Must come before Wrapped, which needs at least one entry. The list's name is passed along
    // only for this warning.
    if (clips.empty()) {
        spdlog::warn("SoundController: {} is empty, nothing to play", list);
        return;
    }
    PlaySound(Wrapped(clips, index));
}

void SoundController::Click(int index) {
    PlayFromList(clickSounds, index, "clickSounds");
}

void SoundController::Popup(int index) {
    PlayFromList(popupSounds, index, "popupSounds");
}

void SoundController::Slider(int index) {
    PlayFromList(sliderSound, index, "sliderSound");
}

void SoundController::Scope(int index) {
    PlayFromList(scopeSounds, index, "scopeSounds");
}

void SoundController::RandomHurtEffect() {
    // An empty list is passed over without a warning, since AnyOf has to have an entry to draw.
    if (!HurtEffectSound.empty()) PlaySound(AnyOf(HurtEffectSound));
}

void SoundController::DroidHurtEffect() {
    PlaySound(droidHurtEffectSound);
}

void SoundController::RandomDeath() {
    // Uses its own source, so StopSound2 and the click volume do not touch it.
    if (!deathsound.empty()) OneShot(soundSource3, AnyOf(deathsound));
}

void SoundController::BloodDeath() {
    OneShot(soundSource4, bloodParticle);
}

// Typing has a source to itself, so stopping it leaves the other effects playing.
void SoundController::TypingSound(bool isPlay) {
    if (!typingSourcse) return;
    if (isPlay) {
        typingSourcse->Play();
    } else {
        typingSourcse->Stop();
    }
}

// True means music on, hence the inverted mute. Muting leaves the choice of active track alone, so
// turning music back on needs no new PlayMusic.
void SoundController::SetMusic(bool value) {
    for (const dv::Ref<dv::Transform>& track : Musics) {
        if (dv::AudioSource* source = TrackSource(track)) source->mute = !value;
    }
    // The final action sound follows the music setting, not the effects setting.
    SetMuted(finalActionSource, !value);
}

// True means effects on; it sets the mute of the two sources behind PlaySound and PlaySound2.
void SoundController::SetSoundEffect(bool value) {
    SetMuted(soundSource, !value);
    SetMuted(soundSource2, !value);
}

void SoundController::OnFinalAction(bool value) {
    if (!finalActionSource) return;
    if (!value) {
        // Stopping needs no check of the playing state; only starting does, so that repeated calls
        // with true do not restart the sound.
        finalActionSource->Stop();
    } else if (!finalActionSource->IsPlaying()) {
        finalActionSource->Play();
    }
}

}  // namespace QX
