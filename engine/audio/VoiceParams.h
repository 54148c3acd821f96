#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace dv {

// What a voice plays and how loud and fast.
struct VoiceParams {
    std::shared_ptr<const AudioClip> clip;
    float gain = 1.0f;   // linear, 0..1
    float pitch = 1.0f;  // playback speed; 2 is an octave up and half as long
    bool loop = false;
};

}  // namespace dv
