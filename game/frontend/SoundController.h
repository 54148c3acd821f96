#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dv {
class AudioSource;
template <class T>
class FieldTable;
}  // namespace dv

namespace QX {

// The one sound service: music tracks, the effects source and the game's clips (by clip name).
class SoundController : public dv::Behaviour {
public:
    static dv::Ref<SoundController> Instance;

    std::vector<dv::Ref<dv::Transform>> Musics;
    dv::Ref<dv::AudioSource> soundSource;
    dv::Ref<dv::AudioSource> soundSource2;
    dv::Ref<dv::AudioSource> soundSource3;
    dv::Ref<dv::AudioSource> soundSource4;
    dv::Ref<dv::AudioSource> typingSourcse;
    std::string WinSound, bloodParticle, zoomSound, GlassBreakSound, LoseSound, ProgressSound,
        GunRewardMusic, CoinCollected, FireSound, BoxHitSound, ExplosionSound, levelFail,
        headshotClip;
    std::vector<std::string> EnemyFireSound;
    std::string WarningSound;
    std::vector<std::string> clickSounds, popupSounds, sliderSound, HurtEffectSound;
    std::string droidHurtEffectSound;
    std::vector<std::string> scopeSounds, deathsound;
    dv::Ref<dv::AudioSource> finalActionSource;

    static void Describe(dv::FieldTable<SoundController>& f);

    // Shows music track SCENE (its source plays) and hides the others; -1 silences them all.
    void PlayMusic(int scene);
    // Volume 0..1 of every music track's source.
    void SetMusicVoluem(float value);
    // Volume 0..1 of the effects source: the effects setting.
    void SetClickVolume(float value);
    // CLIP (a library clip name, "Win") once on the effects source.
    void PlaySound(std::string_view clip);
    // CLIP once on the jingle source, which the effects volume leaves alone.
    void PlaySound2(std::string_view clip);
    void StopSound2();
    // Jingles on the jingle source.
    void PlayWinMusic();
    void PlayLoseMusic();
    void PlayProgressMusic();
    void PlayGunRewardMusic();
    // Entry INDEX (any integer, wrapped into the list) once on the effects source.
    void Click(int index);
    void Popup(int index);
    void Slider(int index);
    void Scope(int index);
    // Effects-source one-shots: a random hurt sound, the droid's hit.
    void RandomHurtEffect();
    void DroidHurtEffect();
    // A random death cry on soundSource3; the blood sound on soundSource4.
    void RandomDeath();
    void BloodDeath();
    // Starts (true) or stops the looping typing source.
    void TypingSound(bool isPlay);
    // False mutes every music track and the final-action loop; true unmutes them.
    void SetMusic(bool value);
    // False mutes the effects and jingle sources; true unmutes them.
    void SetSoundEffect(bool value);
    // True starts the final-action loop unless it already plays; false stops it.
    void OnFinalAction(bool value);

    DV_METHODS(SoundController, dv::Behaviour, DV_METHOD(SoundController, StopSound2),
               DV_METHOD(SoundController, PlayWinMusic), DV_METHOD(SoundController, PlayLoseMusic),
               DV_METHOD(SoundController, PlayProgressMusic),
               DV_METHOD(SoundController, PlayGunRewardMusic),
               DV_METHOD(SoundController, RandomHurtEffect),
               DV_METHOD(SoundController, DroidHurtEffect), DV_METHOD(SoundController, RandomDeath),
               DV_METHOD(SoundController, BloodDeath))

protected:
    void Awake() override;
    void Start() override;

private:
    static dv::AudioSource* TrackSource(const dv::Ref<dv::Transform>& track);
    // One-shot on soundSource of entry INDEX of CLIPS, wrapped into the list; LIST names it in
    // the warning for an empty list.
    void PlayFromList(const std::vector<std::string>& clips, int index, std::string_view list);
};

}  // namespace QX
