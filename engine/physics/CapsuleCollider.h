#pragma once

#include "engine/physics/CapsuleDirection.h"
#include "engine/physics/Collider.h"

namespace dv {

// A capsule around Center: HEIGHT end to end (caps included) along DIRECTION, RADIUS across.
// Limbs of ragdolls are capsules.
class CapsuleCollider : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float value);
    float Height() const { return height; }
    void SetHeight(float value);
    CapsuleDirection Direction() const { return direction; }
    void SetDirection(CapsuleDirection value);
    // Fields scene data may set: Collider's, radius, height, direction.
    static void Describe(FieldTable<CapsuleCollider>& f);

    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;

private:
    float radius = 0.5f;
    float height = 2.0f;
    CapsuleDirection direction = CapsuleDirection::Y;
};

}  // namespace dv
