#pragma once

#include "engine/core/Color.h"
#include "engine/core/MathTypes.h"

namespace dv {

// A corner of a camera-facing particle quad, already placed in world space. CORNER runs -1..1
// across the quad so the shader can round it off.
struct ParticleVertex {
    Vector3 position{0.0f};
    Vector2 corner{0.0f};
    Color color = Color::White();
};

static_assert(sizeof(ParticleVertex) == 9 * sizeof(float), "uploaded as packed floats");

}  // namespace dv
