#include "engine/core/Rotation.h"

#include <cmath>

namespace dv {

namespace {
constexpr float kEpsilon = 1e-6f;

float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // fmod of a value a hair below 360 can round back up to 360.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}
}  // namespace

Quaternion Rotation::Euler(const Vector3& degrees) {
    const Vector3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, Vector3(0, 1, 0)) * glm::angleAxis(r.x, Vector3(1, 0, 0)) *
           glm::angleAxis(r.z, Vector3(0, 0, 1));
}

Vector3 Rotation::ToEuler(const Quaternion& rotation) {
    // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    if (std::abs(sinX) < 1.0f - kEpsilon) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: y and z turn about the same axis; put it all in y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Quaternion Rotation::AngleAxis(float degrees, const Vector3& axis) {
    if (glm::length(axis) < kEpsilon) return Quaternion(1, 0, 0, 0);
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quaternion Rotation::LookRotation(const Vector3& forward, const Vector3& up) {
    if (glm::length(forward) < kEpsilon) return Quaternion(1, 0, 0, 0);
    const Vector3 z = glm::normalize(forward);
    Vector3 x = glm::cross(up, z);
    if (glm::length(x) < kEpsilon) {
        // UP is parallel to FORWARD: any up that is not will do.
        x = glm::cross(std::abs(z.z) < 0.9f ? Vector3(0, 0, 1) : Vector3(1, 0, 0), z);
    }
    x = glm::normalize(x);
    const Vector3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

float Rotation::Angle(const Quaternion& a, const Quaternion& b) {
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}

}  // namespace dv
