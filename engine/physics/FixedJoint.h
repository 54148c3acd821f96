#pragma once

#include "engine/physics/Joint.h"

namespace dv {

// Holds two bodies in the pose they had when it was built (a knife stuck in a soldier).
class FixedJoint : public Joint {
public:
    // Fields scene data may set: Joint's.
    static void Describe(FieldTable<FixedJoint>& f);

    std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody& b,
                                                        const btTransform& frameA,
                                                        const btTransform& frameB) const override;
    Quaternion LocalFrameRotation() const override;
};

}  // namespace dv
