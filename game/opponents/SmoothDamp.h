#pragma once

#include <glm/geometric.hpp>

#include "engine/core/MathTypes.h"

namespace QX {

// CURRENT moved toward TARGET as a critically damped spring that settles in about SMOOTHTIME
// seconds, over a step of DT seconds; VELOCITY (units per second) carries from step to step.
// Never overshoots TARGET.
inline dv::Vector3 SmoothDamp(const dv::Vector3& current, const dv::Vector3& target,
                              dv::Vector3& velocity, float smoothTime, float dt) {
    if (dt <= 0.0f) return current;
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // A close fit of exp(-x) that stays stable for large steps.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const dv::Vector3 change = current - target;
    const dv::Vector3 temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    dv::Vector3 output = target + (change + temp) * decay;
    // Arriving early would overshoot: land on the target instead.
    if (glm::dot(target - current, output - target) > 0.0f) {
        output = target;
        velocity = dv::Vector3(0.0f);
    }
    return output;
}

}  // namespace QX
