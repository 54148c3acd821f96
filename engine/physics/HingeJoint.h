#pragma once

#include "engine/physics/Joint.h"

namespace dv {

// A hinge turning about Axis (knees, elbows, doors), optionally between two angles in degrees.
class HingeJoint : public Joint {
public:
    bool UseLimits() const { return useLimits; }
    void SetUseLimits(bool value);
    float MinAngle() const { return minAngle; }
    void SetMinAngle(float degrees);
    float MaxAngle() const { return maxAngle; }
    void SetMaxAngle(float degrees);
    // Fields scene data may set: Joint's, useLimits, minAngle, maxAngle.
    static void Describe(FieldTable<HingeJoint>& f);

    std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody& b,
                                                        const btTransform& frameA,
                                                        const btTransform& frameB) const override;
    Quaternion LocalFrameRotation() const override;

private:
    bool useLimits = false;
    float minAngle = -90.0f;
    float maxAngle = 90.0f;
};

}  // namespace dv
