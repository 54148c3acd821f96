#pragma once

#include "engine/core/MathTypes.h"
#include "engine/ui/Rect.h"

namespace dv {

// One character in a FontAtlas, measured in pixels of the atlas's size.
struct Glyph {
    // Texture coordinates: x, y the top-left corner, width and height the extent (fractions).
    Rect uv;
    // The bitmap's bottom-left corner from the pen on the baseline, y up.
    Vector2 offset{0.0f};
    // The bitmap's size; zero for blanks such as the space.
    Vector2 size{0.0f};
    // How far the pen moves on.
    float advance = 0.0f;

    bool IsVisible() const { return size.x > 0.0f && size.y > 0.0f; }
};

}  // namespace dv
