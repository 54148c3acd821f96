#pragma once

#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/MathTypes.h"
#include "engine/physics/CollisionMatrix.h"

class btDiscreteDynamicsWorld;

namespace dv {

class BulletWorld;
class Collider;
class ContactTracker;
class Joint;
class Rigidbody;

// The physics system: steps Bullet once per fixed step (Time::kFixedStep), then hands the new
// and ended contacts to OnTriggerEnter / OnTriggerExit / OnCollisionEnter of every Behaviour on
// the objects involved (and on their bodies' objects). The world is locked while it steps; game
// code runs only before and after. It does not step while the game is paused. Add it with
// engine.AddSystem<PhysicsWorld>().
class PhysicsWorld : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld& Current();
    // The running world, or nullptr when the engine has none.
    static PhysicsWorld* Find();

    void OnPhase(FramePhase phase) override;
    // One step of Time::kFixedStep with its contact callbacks (what each fixed step runs).
    void Step();
    // True while Bullet steps; no component may change the world then.
    bool IsLocked() const { return locked; }

    // m/s²; (0, -9.81, 0) by default.
    Vector3 Gravity() const { return gravity; }
    void SetGravity(const Vector3& value);
    const CollisionMatrix& Layers() const { return layers; }
    void SetLayersCollide(int a, int b, bool collide);

    // Engine side, called by the components.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void ColliderChanged(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    // Kinematic flag, mass or gravity changed.
    void BodyModeChanged(Rigidbody& body);
    void AddJoint(Joint& joint);
    void RemoveJoint(Joint& joint);
    void JointChanged(Joint& joint, bool framesToo);
    // Applies pending structure changes (attachments, shapes, joints).
    void Prepare();
    // Brings the world up to date with the Transforms, for a query between steps.
    void SyncForQuery();
    btDiscreteDynamicsWorld& Dynamics();

private:
    void AdoptExistingComponents();
    void PollTransformChanges();
    void ResolveAttachments();
    void Attach(Collider& collider, Rigidbody* body);
    void Detach(Collider& collider);
    void RebuildDirtyBodies();
    void BuildStaticObjects();
    void BuildJoints();
    void TearDownJointsOf(Rigidbody& body);
    void SyncPosesToBullet();
    void WriteBackPoses();
    void RefreshFilters();

    std::unique_ptr<BulletWorld> bullet;
    std::unique_ptr<ContactTracker> contacts;
    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
    std::vector<Joint*> joints;
    CollisionMatrix layers;
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool locked = false;
    bool attachmentsDirty = false;
    bool filtersDirty = false;
};

}  // namespace dv
