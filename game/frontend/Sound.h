#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace dv {
class AudioSource;
template <class T>
class FieldTable;
}  // namespace dv

namespace QX {

// One named sound of the AudioManager.
struct Sound {
    std::string name;
    std::string clip;  // clip name
    float volume = 0.75f;
    float volumeVariance = 0.1f;
    float pitch = 1.0f;
    float pitchVariance = 0.1f;
    bool loop = false;
    std::string mixerGroup;
    dv::Ref<dv::AudioSource> source;  // made when the manager wakes

    static void Describe(dv::FieldTable<Sound>& f);
};

}  // namespace QX
