#pragma once

#include "engine/core/MathTypes.h"

namespace dv {

// One live particle of a ParticleSystem, in world space.
struct Particle {
    Vector3 position{0.0f};
    Vector3 velocity{0.0f};
    float age = 0.0f;       // seconds since emitted
    float lifetime = 1.0f;  // seconds it lives
    float size = 1.0f;      // billboard width in metres
};

}  // namespace dv
