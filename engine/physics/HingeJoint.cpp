/*
 * Builds the Bullet hinge for a joint whose limits are kept in degrees and handed over in radians.
 * Each setter stores its value and calls MarkChanged(false), so a constraint already built is
 * dropped and made anew with the new limits while the rest pose stays. LocalFrameRotation gives
 * the frame that JointBuilder turns into the two poses CreateConstraint receives.
 */
#include "engine/physics/HingeJoint.h"

#include <btBulletDynamicsCommon.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/sceneio/FieldTable.h"

namespace dv {

void HingeJoint::SetUseLimits(bool value) {
    useLimits = value;
    MarkChanged(false);
}

void HingeJoint::SetMinAngle(float degrees) {
    minAngle = degrees;
    MarkChanged(false);
}

void HingeJoint::SetMaxAngle(float degrees) {
    maxAngle = degrees;
    MarkChanged(false);
}

Quaternion HingeJoint::LocalFrameRotation() const {
    // Bullet's hinge turns about the frame's z.
    const Vector3 z = Axis();
    // The helper must not lie near z, or the cross product would shrink to nothing and could not
    // be normalised. The axis (1, 0, 0) takes the helper (0, 1, 0), which gives x = (0, 0, -1) and
    // y = (0, 1, 0).
    const Vector3 helper = std::abs(z.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
    const Vector3 x = glm::normalize(glm::cross(helper, z));
    const Vector3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

std::unique_ptr<btTypedConstraint> HingeJoint::CreateConstraint(btRigidBody& a, btRigidBody& b,
                                                                const btTransform& frameA,
                                                                const btTransform& frameB) const {
    auto hinge = std::make_unique<btHingeConstraint>(a, b, frameA, frameB);
    if (useLimits) {
        hinge->setLimit(glm::radians(minAngle), glm::radians(maxAngle));
    } else {
        // A low limit above the high one leaves the hinge free.
        hinge->setLimit(1.0f, -1.0f);
    }
    return hinge;
}

void HingeJoint::Describe(FieldTable<HingeJoint>& f) {
    f.Inherit<Joint>();
    f.Add("useLimits", &HingeJoint::SetUseLimits);
    f.Add("minAngle", &HingeJoint::SetMinAngle);
    f.Add("maxAngle", &HingeJoint::SetMaxAngle);
}

}  // namespace dv
