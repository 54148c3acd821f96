/*
 * Builds a Bullet cone-twist constraint from two axes and four limits in degrees.
 * LocalFrameRotation makes the axes into an orthonormal frame; CreateConstraint takes the frames
 * it is handed, centres the twist range on A's and sets the limits. The setters store values
 * unchecked, then call MarkChanged, with true only for swingAxis, the one field of this class that
 * LocalFrameRotation reads.
 */
#include "engine/physics/CharacterJoint.h"

#include <btBulletDynamicsCommon.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/sceneio/FieldTable.h"

namespace dv {

void CharacterJoint::SetSwingAxis(const Vector3& value) {
    swingAxis = value;
    MarkChanged(true);
}

void CharacterJoint::SetLowTwistLimit(float degrees) {
    lowTwistLimit = degrees;
    MarkChanged(false);
}

void CharacterJoint::SetHighTwistLimit(float degrees) {
    highTwistLimit = degrees;
    MarkChanged(false);
}

void CharacterJoint::SetSwing1Limit(float degrees) {
    swing1Limit = degrees;
    MarkChanged(false);
}

void CharacterJoint::SetSwing2Limit(float degrees) {
    swing2Limit = degrees;
    MarkChanged(false);
}

Quaternion CharacterJoint::LocalFrameRotation() const {
    // Bullet's cone twist: twist about the frame's x, swing 1 about its z, swing 2 about its y.
    const Vector3 x = Axis();
    Vector3 z = swingAxis - x * glm::dot(swingAxis, x);
    // A swing axis that is zero or parallel to x leaves nothing to normalize. The 0.9 test then
    // picks a helper axis well away from x, so the cross product cannot vanish.
    if (glm::length(z) < 1e-4f) {
        z = glm::abs(x.y) < 0.9f ? glm::cross(x, Vector3(0, 1, 0))
                                 : glm::cross(x, Vector3(1, 0, 0));
    }
    z = glm::normalize(z);
    const Vector3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

std::unique_ptr<btTypedConstraint> CharacterJoint::CreateConstraint(
    btRigidBody& a, btRigidBody& b, const btTransform& frameA, const btTransform& frameB) const {
    // Bullet's twist range is symmetric: turn A's frame to the middle of ours.
    const float middle = glm::radians(0.5f * (lowTwistLimit + highTwistLimit));
    // With limits -20 and 70, middle is 25 and the span 45 degrees; abs keeps swapped limits from
    // giving a negative span.
    const float twistSpan = glm::radians(0.5f * std::abs(highTwistLimit - lowTwistLimit));
    btTransform shiftedA = frameA;
    shiftedA.setBasis(frameA.getBasis() * btMatrix3x3(btQuaternion(btVector3(1, 0, 0), middle)));
    auto joint = std::make_unique<btConeTwistConstraint>(a, b, shiftedA, frameB);
    joint->setLimit(glm::radians(std::abs(swing1Limit)), glm::radians(std::abs(swing2Limit)),
                    twistSpan);
    return joint;
}

void CharacterJoint::Describe(FieldTable<CharacterJoint>& f) {
    f.Inherit<Joint>();
    f.Add("swingAxis", &CharacterJoint::SetSwingAxis);
    f.Add("lowTwistLimit", &CharacterJoint::SetLowTwistLimit);
    f.Add("highTwistLimit", &CharacterJoint::SetHighTwistLimit);
    f.Add("swing1Limit", &CharacterJoint::SetSwing1Limit);
    f.Add("swing2Limit", &CharacterJoint::SetSwing2Limit);
}

}  // namespace dv
