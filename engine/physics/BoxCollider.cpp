#include "engine/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>
#include <glm/common.hpp>

#include "engine/physics/BulletMath.h"
#include "engine/sceneio/FieldTable.h"

namespace dv {

void BoxCollider::SetSize(const Vector3& value) {
    size = glm::max(value, Vector3(0.0f));
    MarkShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vector3& scale) const {
    // Bullet's box keeps its margin inside the half extents, so the surface is exact.
    const Vector3 half = glm::max(size * glm::abs(scale) * 0.5f, Vector3(0.001f));
    auto box = std::make_unique<btBoxShape>(ToBt(half));
    box->setMargin(std::min(0.04f, 0.25f * std::min({half.x, half.y, half.z})));
    return box;
}

void BoxCollider::Describe(FieldTable<BoxCollider>& f) {
    f.Inherit<Collider>();
    f.Add("size", &BoxCollider::SetSize);
}

}  // namespace dv
