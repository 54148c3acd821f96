#pragma once

#include <btBulletDynamicsCommon.h>

namespace dv {

class Joint;
class Rigidbody;

// Puts a Joint's constraint into the world once both of its bodies are there, and takes it out.
class JointBuilder {
public:
    // True when the constraint was built (both bodies are in the world).
    static bool Build(Joint& joint, btDiscreteDynamicsWorld& world);
    static void TearDown(Joint& joint, btDiscreteDynamicsWorld& world);
    // A joint only works while one of its bodies is dynamic; between two kinematic bodies (an
    // animated ragdoll) it rests.
    static void UpdateEnabled(Joint& joint);

private:
    static void FixFrames(Joint& joint, Rigidbody& own, Rigidbody* connected);
};

}  // namespace dv
