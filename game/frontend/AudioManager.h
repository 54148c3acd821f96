#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/frontend/Sound.h"

namespace QX {

// Named sounds, each on its own source, played with a little random variation.
class AudioManager : public dv::Behaviour {
public:
    static dv::Ref<AudioManager> instance;
    std::string mixerGroup;
    std::vector<Sound> sounds;

    static void Describe(dv::FieldTable<AudioManager>& f);

    void Play(std::string_view sound);
    void Pause(std::string_view sound);
    // Plays NAME when the manager exists; the game's callers all go through this.
    static void PlayIfPresent(std::string_view name);

protected:
    void Awake() override;
};

}  // namespace QX
