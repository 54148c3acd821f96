#pragma once

#include "engine/core/Color.h"
#include "engine/core/MathTypes.h"

namespace dv {

// One mesh to draw: where (model and normal matrices) and with which material colours. Plain
// floats with no padding, so a renderer can upload an array of them as a vertex buffer.
struct InstanceData {
    Matrix4 model{1.0f};
    glm::mat3 normalMatrix{1.0f};
    Color color = Color::White();
    Color emission = Color::Black();
};

static_assert(sizeof(InstanceData) == (16 + 9 + 4 + 4) * sizeof(float),
              "InstanceData is uploaded as packed floats");

}  // namespace dv
