#pragma once

#include "engine/physics/Joint.h"

namespace dv {

// A ball-and-socket joint with a cone of swing and a range of twist, for ragdoll limbs. Twist
// turns about Axis; swing 1 tilts about SwingAxis, swing 2 about the axis square to both.
// Limits are in degrees.
class CharacterJoint : public Joint {
public:
    Vector3 SwingAxis() const { return swingAxis; }
    void SetSwingAxis(const Vector3& value);
    float LowTwistLimit() const { return lowTwistLimit; }
    void SetLowTwistLimit(float degrees);
    float HighTwistLimit() const { return highTwistLimit; }
    void SetHighTwistLimit(float degrees);
    float Swing1Limit() const { return swing1Limit; }
    void SetSwing1Limit(float degrees);
    float Swing2Limit() const { return swing2Limit; }
    void SetSwing2Limit(float degrees);
    // Fields scene data may set: Joint's, swingAxis, lowTwistLimit, highTwistLimit, swing1Limit,
    // swing2Limit.
    static void Describe(FieldTable<CharacterJoint>& f);

    std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody& b,
                                                        const btTransform& frameA,
                                                        const btTransform& frameB) const override;
    Quaternion LocalFrameRotation() const override;

private:
    Vector3 swingAxis{0.0f, 1.0f, 0.0f};
    float lowTwistLimit = -20.0f;
    float highTwistLimit = 70.0f;
    float swing1Limit = 40.0f;
    float swing2Limit = 40.0f;
};

}  // namespace dv
