#pragma once

#include "engine/core/MathTypes.h"

namespace dv {

// One corner of a mesh: position and unit normal in the mesh's own space, texture coordinates.
struct Vertex {
    Vector3 position{0.0f};
    Vector3 normal{0.0f, 1.0f, 0.0f};
    Vector2 uv{0.0f};
};

}  // namespace dv
