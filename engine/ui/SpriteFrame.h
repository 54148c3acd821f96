#pragma once

#include "engine/core/MathTypes.h"
#include "engine/ui/Rect.h"

namespace dv {

// Where one sprite sits in a SpriteAtlas.
struct SpriteFrame {
    // Texture coordinates: x, y the top-left corner, width and height the extent (fractions).
    Rect uv;
    // Atlas pixels at each edge kept unstretched (rounded corners); 0 stretches the whole sprite.
    float border = 0.0f;
    // The sprite's size in atlas pixels.
    Vector2 pixelSize{0.0f};
};

}  // namespace dv
