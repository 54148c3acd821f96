#pragma once

#include <glm/geometric.hpp>

#include "engine/core/MathTypes.h"

namespace QX {

// FROM moved straight toward TO by at most MAXSTEP metres, landing on TO rather than passing it.
inline dv::Vector3 MoveTowards(const dv::Vector3& from, const dv::Vector3& to, float maxStep) {
    const dv::Vector3 offset = to - from;
    const float distance = glm::length(offset);
    if (distance <= maxStep || distance == 0.0f) return to;
    return from + offset * (maxStep / distance);
}

}  // namespace QX
