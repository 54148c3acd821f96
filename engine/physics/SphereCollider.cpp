/*
 * Gives a collider a Bullet sphere sized by its radius and scale.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>
#include <algorithm>
#include <glm/common.hpp>

#include "engine/sceneio/FieldTable.h"

namespace dv {

void SphereCollider::SetRadius(float value) {
    radius = std::max(value, 0.0f);
    MarkShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vector3& scale) const {
    const Vector3 axes = glm::abs(scale);
    // The largest axis wins, sign ignored: radius 0.5 at scale (1, -3, 2) gives 1.5. The floor
    // keeps a zero radius or scale from making an empty sphere.
    return std::make_unique<btSphereShape>(
        std::max(radius * std::max({axes.x, axes.y, axes.z}), 0.001f));
}

void SphereCollider::Describe(FieldTable<SphereCollider>& f) {
    f.Inherit<Collider>();
    f.Add("radius", &SphereCollider::SetRadius);
}

}  // namespace dv
