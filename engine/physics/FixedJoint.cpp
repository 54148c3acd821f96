/*
 * Joins two bodies rigidly through Bullet's btFixedConstraint, passing on the two frames as they
 * are given.
 */
#include "engine/physics/FixedJoint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/sceneio/FieldTable.h"

namespace dv {

Quaternion FixedJoint::LocalFrameRotation() const {
    // The identity, with w first. All axes are locked, so no particular direction is needed for
    // the frame.
    return Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
}

std::unique_ptr<btTypedConstraint> FixedJoint::CreateConstraint(btRigidBody& a, btRigidBody& b,
                                                                const btTransform& frameA,
                                                                const btTransform& frameB) const {
    return std::make_unique<btFixedConstraint>(a, b, frameA, frameB);
}

void FixedJoint::Describe(FieldTable<FixedJoint>& f) {
    f.Inherit<Joint>();
}

}  // namespace dv
