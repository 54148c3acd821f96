#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

class btRigidBody;

namespace dv {

template <class T>
class FieldTable;
struct BodyState;

// A body moved by the physics world, made of the colliders on its object and below it (down to
// the next Rigidbody). A dynamic body writes its pose to the Transform after every step; a
// kinematic one follows its Transform (or MovePosition) and pushes dynamic bodies aside.
// Angular velocities are in radians per second, as torques and impulses are physical units.
class Rigidbody : public Behaviour {
public:
    Rigidbody();
    ~Rigidbody() override;

    // Kilograms; 1 by default, at least 1e-4.
    float Mass() const { return mass; }
    void SetMass(float kilograms);
    // Switchable at any time, both ways; joints keep their bodies together across the switch.
    bool IsKinematic() const { return isKinematic; }
    void SetIsKinematic(bool value);
    bool UseGravity() const { return useGravity; }
    void SetUseGravity(bool value);
    // Linear drag in 1/s (0 none, 0.5 a light air drag); angular drag likewise (0.05 default).
    float Drag() const { return drag; }
    void SetDrag(float value);
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float value);
    RigidbodyConstraints Constraints() const { return constraints; }
    void SetConstraints(RigidbodyConstraints value);
    bool FreezeRotation() const;
    void SetFreezeRotation(bool value);

    // World velocity of the centre of mass in m/s (a kinematic body reports how it was moved).
    Vector3 Velocity() const;
    void SetVelocity(const Vector3& value);
    // Radians per second about world axes.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(const Vector3& value);
    // World position of the centre of mass.
    Vector3 WorldCenterOfMass() const;

    // Pushes the body at its centre of mass; see ForceMode for the units. Ignored when kinematic.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // Pushes at world point POSITION, which also turns the body.
    void AddForceAtPosition(const Vector3& force, const Vector3& position,
                            ForceMode mode = ForceMode::Force);
    // Turns the body: N·m for Force, N·m·s for Impulse, rad/s² and rad/s for the others.
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // A blast of FORCE at POSITION reaching RADIUS metres: full at the centre, falling linearly to
    // nothing at RADIUS (0: no falloff). The push points from a centre UPWARDSMODIFIER metres
    // below POSITION, so a positive value lifts bodies; e.g. (700, barrel, 7, 1, Impulse).
    void AddExplosionForce(float force, const Vector3& position, float radius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    // Kinematic: moves to POSITION during the next step, pushing what is in the way. Dynamic:
    // teleports.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    // Fields scene data may set: mass, drag, angularDrag, useGravity, isKinematic, constraints.
    static void Describe(FieldTable<Rigidbody>& f);

    // Engine side.
    BodyState& State() const { return *state; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The body in the world, built on demand; nullptr when there is no world or it is disabled.
    btRigidBody* Live() const;
    void ApplyDynamics();

    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    std::unique_ptr<BodyState> state;
};

}  // namespace dv
