#pragma once

#include <glm/common.hpp>

#include "engine/core/MathTypes.h"

namespace dv {

// An axis-aligned box in world space, e.g. a collider's extent.
struct Bounds {
    Vector3 center{0.0f};
    Vector3 size{0.0f};

    Vector3 Extents() const { return size * 0.5f; }
    Vector3 Min() const { return center - Extents(); }
    Vector3 Max() const { return center + Extents(); }
    bool Contains(const Vector3& point) const {
        return glm::all(glm::greaterThanEqual(point, Min())) &&
               glm::all(glm::lessThanEqual(point, Max()));
    }
};

}  // namespace dv
