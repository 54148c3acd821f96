#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/DynamicsWorld.h"
#include "engine/physics/PairFilter.h"

namespace dv {

// The Bullet objects of one physics world, built and torn down together.
class BulletWorld {
public:
    explicit BulletWorld(const CollisionMatrix& layers);
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    btDiscreteDynamicsWorld& World() { return world; }

private:
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    DynamicsWorld world;
    PairFilter filter;
};

}  // namespace dv
