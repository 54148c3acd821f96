#pragma once

#include <cstdint>

namespace dv {

// A sound playing on an AudioDevice: a slot and its generation, so a handle kept after its
// voice ended never reaches the slot's next voice.
struct VoiceHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0 never names a voice

    bool IsValid() const { return generation != 0; }
    bool operator==(const VoiceHandle&) const = default;
};

}  // namespace dv
