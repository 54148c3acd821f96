#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

class btRigidBody;
class btTransform;
class btTypedConstraint;

namespace dv {

template <class T>
class FieldTable;
class Rigidbody;
struct JointState;

// Ties this object's Rigidbody to CONNECTEDBODY (or to the world when there is none) at ANCHOR.
// The rest pose is the one the two bodies have when the joint is first built; it is kept when a
// body switches between kinematic and dynamic, or leaves the world and comes back.
class Joint : public Behaviour {
public:
    ~Joint() override;

    Rigidbody* ConnectedBody() const { return connectedBody.Get(); }
    void SetConnectedBody(Rigidbody* body);
    // Where the two bodies are joined, in this object's local space (scaled), e.g. (0, 0.4, 0).
    Vector3 Anchor() const { return anchor; }
    void SetAnchor(const Vector3& value);
    // The joint's main axis in this object's local space (the twist axis, or the hinge axis).
    Vector3 Axis() const { return axis; }
    void SetAxis(const Vector3& value);
    // Whether the two joined bodies still collide with each other; false by default.
    bool EnableCollision() const { return enableCollision; }
    void SetEnableCollision(bool value);
    // Fields scene data may set: connectedBody, anchor, axis, enableCollision.
    static void Describe(FieldTable<Joint>& f);

    // Engine side: the constraint between A and B with frames in their body spaces.
    virtual std::unique_ptr<btTypedConstraint> CreateConstraint(
        btRigidBody& a, btRigidBody& b, const btTransform& frameA,
        const btTransform& frameB) const = 0;
    // Engine side: the rotation of the joint frame in this object's local space.
    virtual Quaternion LocalFrameRotation() const = 0;
    JointState& State() const { return *state; }
    // Engine side: a connected body was set and has since been destroyed; the joint then rests
    // rather than tying this body to the world.
    bool ConnectedBodyLost() const {
        return connectedBody.RawId().generation != 0 && !connectedBody;
    }

protected:
    Joint();
    void OnEnable() override;
    void OnDisable() override;
    // A limit or axis changed: the constraint is rebuilt before the next step.
    void MarkChanged(bool framesToo);

private:
    Ref<Rigidbody> connectedBody;
    Vector3 anchor{0.0f};
    Vector3 axis{1.0f, 0.0f, 0.0f};
    bool enableCollision = false;
    std::unique_ptr<JointState> state;
};

}  // namespace dv
