/*
 * Holds a capsule's radius, height and axis and builds the matching Bullet shape for a given
 * scale. Scene fields go through the same setters as code, so negative sizes become 0 there too
 * and each change is reported through MarkShapeChanged.
 */
#include "engine/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>
#include <algorithm>
#include <glm/common.hpp>

#include "engine/sceneio/FieldTable.h"

namespace dv {

void CapsuleCollider::SetRadius(float value) {
    radius = std::max(value, 0.0f);
    MarkShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    height = std::max(value, 0.0f);
    MarkShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection value) {
    direction = value;
    MarkShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vector3& scale) const {
    const Vector3 axes = glm::abs(scale);
    const auto along = static_cast<int>(direction);
    // The wider of the two cross axes scales the radius: radius 0.5 and height 2 along y with
    // scale (2, 3, 1) give radius 1 and a straight part of 2 * 3 - 2 = 4.
    float across = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        if (axis != along) across = std::max(across, axes[axis]);
    }
    const float scaledRadius = std::max(radius * across, 0.001f);
    // Our height runs cap to cap; Bullet's counts the straight part between the caps only.
    const float straight = height * axes[along] - 2.0f * scaledRadius;
    // A capsule no longer than its own diameter is just a ball.
    if (straight <= 0.0f) return std::make_unique<btSphereShape>(scaledRadius);
    switch (direction) {
        case CapsuleDirection::X:
            return std::make_unique<btCapsuleShapeX>(scaledRadius, straight);
        case CapsuleDirection::Z:
            return std::make_unique<btCapsuleShapeZ>(scaledRadius, straight);
        case CapsuleDirection::Y:
            break;
    }
    return std::make_unique<btCapsuleShape>(scaledRadius, straight);
}

void CapsuleCollider::Describe(FieldTable<CapsuleCollider>& f) {
    f.Inherit<Collider>();
    f.Add("radius", &CapsuleCollider::SetRadius);
    f.Add("height", &CapsuleCollider::SetHeight);
    f.Add("direction", &CapsuleCollider::SetDirection);
}

}  // namespace dv
