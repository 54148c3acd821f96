#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/frontend/Sound.h"

namespace dv {
class AudioSource;
template <class T>
class FieldTable;
}  // namespace dv

namespace QX {

// Named sounds, each on its own source, played with a little random variation.
class AudioManager : public dv::Behaviour {
public:
    static dv::Ref<AudioManager> instance;
    std::string mixerGroup;
    std::vector<Sound> sounds;

    static void Describe(dv::FieldTable<AudioManager>& f);

    // Restarts the sound named SOUND ("GunShot") at its volume and pitch, each varied by up to
    // half its spread; warns "Sound: X not found!" for an unknown name.
    void Play(std::string_view sound);
    // The same lookup and variation, then pauses the sound's source.
    void Pause(std::string_view sound);
    // Plays NAME when the manager exists; the game's callers all go through this.
    static void PlayIfPresent(std::string_view name);

protected:
    void Awake() override;

private:
    dv::AudioSource* AddSourceFor(const Sound& sound);
    // The first sound named NAME (exact, case-sensitive), or nullptr with a warning.
    Sound* Find(std::string_view name);
    // NAME's source with the sound's volume and pitch, each varied within its spread.
    dv::AudioSource* Prepared(std::string_view name);
};

}  // namespace QX
