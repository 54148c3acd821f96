#pragma once

#include <glm/common.hpp>

#include "engine/core/MathTypes.h"

namespace dv {

// An axis-aligned rectangle: X, Y its bottom-left corner, y up. Canvas units or screen pixels,
// as the function returning it says.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    bool operator==(const Rect&) const = default;

    static Rect FromMinMax(Vector2 min, Vector2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }
    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // The part of this rectangle inside OTHER; an empty rectangle where they do not meet.
    Rect Intersection(const Rect& other) const {
        const Vector2 low = glm::max(Min(), other.Min());
        const Vector2 high = glm::min(Max(), other.Max());
        return FromMinMax(low, glm::max(low, high));
    }
    // Edges count as inside, so a press on a border line is not lost between two widgets.
    bool Contains(Vector2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
};

}  // namespace dv
