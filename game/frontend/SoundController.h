#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dv {
class AudioSource;
}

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

    void PlayMusic(int scene);
    void SetMusicVoluem(float value);
    void SetClickVolume(float value);
    void PlaySound(std::string_view clip);
    void PlaySound2(std::string_view clip);
    void StopSound2();
    void PlayWinMusic();
    void PlayLoseMusic();
    void PlayProgressMusic();
    void PlayGunRewardMusic();
    void Click(int index);
    void Popup(int index);
    void Slider(int index);
    void Scope(int index);
    void RandomHurtEffect();
    void DroidHurtEffect();
    void RandomDeath();
    void BloodDeath();
    void TypingSound(bool isPlay);
    void SetMusic(bool value);
    void SetSoundEffect(bool value);
    void OnFinalAction(bool value);

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace QX
