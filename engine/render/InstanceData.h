#pragma once

#include "engine/core/Color.h"
#include "engine/core/MathTypes.h"

namespace dv {

// One mesh to draw: where (model and normal matrices), with which material colours and which
// main texture: the pattern's MainTexture value and its offset. Plain
// floats with no padding, so a renderer can upload an array of them as a vertex buffer.
struct InstanceData {
    Matrix4 model{1.0f};
    glm::mat3 normalMatrix{1.0f};
    Color color = Color::White();
    Color emission = Color::Black();
    Vector2 textureOffset{0.0f};
    float texture = 0.0f;  // a MainTexture as a float, 0 for none
    float unused = 0.0f;   // keeps the texture attribute a whole vec4
};

static_assert(sizeof(InstanceData) == (16 + 9 + 4 + 4 + 4) * sizeof(float),
              "InstanceData is uploaded as packed floats");

}  // namespace dv
