#pragma once

#include "engine/physics/Collider.h"

namespace dv {

// A ball of RADIUS (metres, scaled by the object's largest scale axis) around Center.
class SphereCollider : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float value);
    // Fields scene data may set: Collider's, radius.
    static void Describe(FieldTable<SphereCollider>& f);

    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;

private:
    float radius = 0.5f;
};

}  // namespace dv
