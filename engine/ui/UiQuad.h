#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/MathTypes.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiTexture.h"

namespace dv {

// One textured, coloured quad of the UI in target pixels (origin bottom-left, y up). Corners run
// bottom-left, bottom-right, top-right, top-left; a triangle repeats its last corner. Texture
// coordinates are fractions of the atlas with v = 0 at its top row.
struct UiQuad {
    std::array<Vector2, 4> positions{};
    std::array<Vector2, 4> uvs{};
    Color color;
    UiTexture texture = UiTexture::Sprites;
    // For UiTexture::Picture: the UiPictures id of the picture shown (its uvs span 0..1).
    std::uint64_t picture = 0;
    // Pixels outside this rectangle are not drawn (a scroll view's viewport; else the target).
    Rect clip;

    // An upright quad over RECT showing UV (x, y the top-left texel corner, width and height its
    // extent, as fractions of the atlas).
    static UiQuad Upright(const Rect& rect, const Rect& uv, const Color& color, UiTexture texture,
                          const Rect& clip);
    // The smallest upright rectangle holding every corner.
    Rect Bounds() const;
};

}  // namespace dv
