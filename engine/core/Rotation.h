#pragma once

#include "engine/core/MathTypes.h"

namespace dv {

// Rotations as the game's data writes them: Euler angles in degrees, applied z, then x, then y.
class Rotation {
public:
    static Quaternion Euler(const Vector3& degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
    // Euler angles in degrees, each in [0, 360).
    static Vector3 ToEuler(const Quaternion& rotation);
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    // The rotation whose forward (+z) is FORWARD and whose up is as near UP as it can be.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0, 1, 0));
    // The angle between two rotations in degrees, 0..180.
    static float Angle(const Quaternion& a, const Quaternion& b);
};

}  // namespace dv
