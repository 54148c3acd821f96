/*
 * Makes upright quads out of rectangles and measures the box around a quad of whatever shape.
 */
#include "engine/ui/UiQuad.h"

#include <algorithm>

namespace dv {

UiQuad UiQuad::Upright(const Rect& rect, const Rect& uv, const Color& color, UiTexture texture,
                       const Rect& clip) {
    UiQuad quad;
    quad.positions = {rect.Min(), Vector2(rect.Max().x, rect.y), rect.Max(),
                      Vector2(rect.x, rect.Max().y)};
    // The top of the rectangle shows the top of the sprite, which sits at the smaller v.
    const float left = uv.x;
    const float right = uv.x + uv.width;
    const float top = uv.y;
    const float bottom = uv.y + uv.height;
    // Corners start at the bottom but v grows downwards, so the first two take the larger v. UV
    // {0.25, 0.5, 0.25, 0.125} gives the bottom-left corner (0.25, 0.625) and the top-right (0.5,
    // 0.5).
    quad.uvs = {Vector2(left, bottom), Vector2(right, bottom), Vector2(right, top),
                Vector2(left, top)};
    quad.color = color;
    quad.texture = texture;
    quad.clip = clip;
    return quad;
}

Rect UiQuad::Bounds() const {
    // Starting from a corner, not from zero, keeps the origin out of the box.
    Vector2 low = positions[0];
    Vector2 high = positions[0];
    for (const Vector2& corner : positions) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return Rect::FromMinMax(low, high);
}

}  // namespace dv
