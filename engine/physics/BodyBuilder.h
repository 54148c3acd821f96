#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/core/MathTypes.h"

namespace dv {

class Rigidbody;

// Builds a Rigidbody's Bullet body from its colliders and switches it between kinematic and
// dynamic, the way Bullet needs it: out of the world, flags, mass and inertia, activation, back.
class BodyBuilder {
public:
    // (Re)builds the shape, centre of mass and mass properties, and puts the body in WORLD.
    static void Rebuild(Rigidbody& rigidbody, btDiscreteDynamicsWorld& world,
                        const Vector3& gravity);
    // Applies the kinematic flag, mass and gravity of RIGIDBODY to its body in WORLD.
    static void SwitchMode(Rigidbody& rigidbody, btDiscreteDynamicsWorld& world,
                           const Vector3& gravity);
    // Drag and frozen axes, which Bullet takes without leaving the world.
    static void ApplyDynamics(Rigidbody& rigidbody);
    static void AddToWorld(Rigidbody& rigidbody, btDiscreteDynamicsWorld& world);
    static void RemoveFromWorld(Rigidbody& rigidbody, btDiscreteDynamicsWorld& world);
    // Drag per second (as game data gives it) to Bullet's damping for one fixed step.
    static float DampingFor(float drag);

private:
    static void ApplyMass(Rigidbody& rigidbody, const Vector3& gravity);
    static Vector3 BuildCompound(Rigidbody& rigidbody, const Vector3& position,
                                 const Quaternion& rotation);
};

}  // namespace dv
