#pragma once

namespace dv {

// What a voice is doing. Stopped covers ended, stopped and unknown handles.
enum class VoiceState {
    Playing,
    Paused,
    Stopped,
};

}  // namespace dv
