#pragma once

#include <cstdint>

#include "engine/audio/Envelope.h"

namespace dv {

// A burst of noise: a hit, a thud, an explosion. Smoothing darkens it: 0 is white noise (a
// sharp hit), 0.9..0.98 a low rumble (an explosion).
struct NoiseSpec {
    float duration = 0.15f;  // seconds
    float amplitude = 0.5f;  // peak 0..1
    float smoothing = 0.0f;  // 0..0.99, a one-pole low-pass
    std::uint32_t seed = 1;  // same seed, same burst
    Envelope envelope{0.002f, 0.03f, 0.5f, 0.08f};
};

}  // namespace dv
