#pragma once

#include "engine/physics/Collider.h"

namespace dv {

// A box of SIZE (metres, before the object's scale) around Center.
class BoxCollider : public Collider {
public:
    Vector3 Size() const { return size; }
    void SetSize(const Vector3& value);
    // Fields scene data may set: Collider's, size.
    static void Describe(FieldTable<BoxCollider>& f);

    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;

private:
    Vector3 size{1.0f};
};

}  // namespace dv
