#include "engine/ui/UiImageGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace dv {

namespace {

// The part of RECT a Horizontal or Vertical fill of FILL keeps.
Rect FilledPart(const Rect& rect, FillMethod method, float fill) {
    if (method == FillMethod::Vertical) return {rect.x, rect.y, rect.width, rect.height * fill};
    return {rect.x, rect.y, rect.width * fill, rect.height};
}

// Where the ray from RECT's centre at ANGLE (radians clockwise from up) leaves it.
Vector2 EdgePoint(const Rect& rect, float angle) {
    const Vector2 direction{std::sin(angle), std::cos(angle)};
    const Vector2 half = rect.Size() * 0.5f;
    const float tx = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e30f;
    const float ty = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e30f;
    return rect.Center() + direction * std::min(tx, ty);
}

}  // namespace

UiImageGeometry::UiImageGeometry(const SpriteFrame& sprite, float border, std::uint64_t pictureId)
    : frame(sprite), borderPixels(border), picture(pictureId) {}

void UiImageGeometry::Append(const Image& image, const Rect& rect, const Color& color,
                             const Rect& clip, UiDrawList& out) const {
    const float fill = image.type == ImageType::Filled ? image.FillAmount() : 1.0f;
    if (fill <= 0.0f) return;
    if (fill < 1.0f && image.fillMethod == FillMethod::Radial) {
        AppendRadial(rect, fill, color, clip, out);
        return;
    }
    AppendSliced(rect, fill < 1.0f ? FilledPart(rect, image.fillMethod, fill) : rect, color, clip,
                 out);
}

// Up to nine quads: fixed corners, edges stretched one way, the middle both ways. Each is cut to
// KEEP, so a filled bar shows its rounded left end and a cut right end.
void UiImageGeometry::AppendSliced(const Rect& rect, const Rect& keep, const Color& color,
                                   const Rect& clip, UiDrawList& out) const {
    const float border = std::min({borderPixels, rect.width * 0.5f, rect.height * 0.5f});
    const std::array<float, 4> xs{rect.x, rect.x + border, rect.Max().x - border, rect.Max().x};
    const std::array<float, 4> ys{rect.y, rect.y + border, rect.Max().y - border, rect.Max().y};
    const int steps = border > 0.0f ? 3 : 1;
    for (int row = 0; row < steps; ++row) {
        for (int column = 0; column < steps; ++column) {
            const int right = steps == 3 ? column + 1 : 3;
            const int top = steps == 3 ? row + 1 : 3;
            const Rect cell = Rect::FromMinMax(
                {xs[static_cast<std::size_t>(column)], ys[static_cast<std::size_t>(row)]},
                {xs[static_cast<std::size_t>(right)], ys[static_cast<std::size_t>(top)]});
            const Rect kept = cell.Intersection(keep);
            if (kept.width <= 0.0f || kept.height <= 0.0f) continue;
            const Vector2 topLeft = UvAt(rect, {kept.x, kept.Max().y});
            const Vector2 bottomRight = UvAt(rect, {kept.Max().x, kept.y});
            const Rect uv{topLeft.x, topLeft.y, bottomRight.x - topLeft.x,
                          bottomRight.y - topLeft.y};
            Emit(UiQuad::Upright(kept, uv, color, UiTexture::Sprites, clip), out);
        }
    }
}

// A fan from the centre through the rectangle's corners the sweep passes: exact for a pie cut
// of a rectangle, in at most five triangles.
void UiImageGeometry::AppendRadial(const Rect& rect, float fill, const Color& color,
                                   const Rect& clip, UiDrawList& out) const {
    const float sweep = fill * 2.0f * std::numbers::pi_v<float>;
    const float cornerAngle = std::atan2(rect.width, rect.height);
    const std::array<float, 4> corners{cornerAngle, std::numbers::pi_v<float> - cornerAngle,
                                       std::numbers::pi_v<float> + cornerAngle,
                                       2.0f * std::numbers::pi_v<float> - cornerAngle};
    std::vector<float> angles{0.0f};
    for (float corner : corners) {
        if (corner < sweep) angles.push_back(corner);
    }
    angles.push_back(sweep);
    const Vector2 centre = rect.Center();
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        const Vector2 from = EdgePoint(rect, angles[i]);
        const Vector2 to = EdgePoint(rect, angles[i + 1]);
        UiQuad triangle;
        triangle.positions = {centre, from, to, to};
        triangle.uvs = {UvAt(rect, centre), UvAt(rect, from), UvAt(rect, to), UvAt(rect, to)};
        triangle.color = color;
        triangle.clip = clip;
        Emit(triangle, out);
    }
}

void UiImageGeometry::Emit(UiQuad quad, UiDrawList& out) const {
    quad.texture = picture != 0 ? UiTexture::Picture : UiTexture::Sprites;
    quad.picture = picture;
    out.Add(quad);
}

// Linear across the whole sprite, except within the border, which maps to the sprite's border
// at a fixed size.
Vector2 UiImageGeometry::UvAt(const Rect& rect, Vector2 point) const {
    const float border = std::min({borderPixels, rect.width * 0.5f, rect.height * 0.5f});
    auto along = [&](float p, float low, float size, float uvLow, float uvSize, float uvBorder) {
        const float local = p - low;
        if (border <= 0.0f || uvBorder <= 0.0f) return uvLow + uvSize * local / size;
        if (local <= border) return uvLow + uvBorder * local / border;
        if (local >= size - border) return uvLow + uvSize - uvBorder * (size - local) / border;
        const float middle = size - 2.0f * border;
        const float t = middle > 0.0f ? (local - border) / middle : 0.5f;
        return uvLow + uvBorder + (uvSize - 2.0f * uvBorder) * t;
    };
    // The sprite's border as a fraction of its own extent in the atlas.
    const bool sliced = frame.border > 0.0f && frame.pixelSize.x > 0.0f && frame.pixelSize.y > 0.0f;
    const float uvBorderX = sliced ? frame.uv.width * frame.border / frame.pixelSize.x : 0.0f;
    const float uvBorderY = sliced ? frame.uv.height * frame.border / frame.pixelSize.y : 0.0f;
    const float u = along(point.x, rect.x, rect.width, frame.uv.x, frame.uv.width, uvBorderX);
    // v grows downwards: measure from the top edge.
    const float v = along(rect.Max().y - point.y + rect.y, rect.y, rect.height, frame.uv.y,
                          frame.uv.height, uvBorderY);
    return {u, v};
}

}  // namespace dv
