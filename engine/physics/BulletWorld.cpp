#include "engine/physics/BulletWorld.h"

namespace dv {

namespace {
constexpr btScalar kSecondsStillBeforeSleep = 1.0f;
}  // namespace

BulletWorld::BulletWorld(const CollisionMatrix& layers)
    : dispatcher(&configuration),
      world(&dispatcher, &broadphase, &solver, &configuration),
      filter(layers) {
    world.getPairCache()->setOverlapFilterCallback(&filter);
    // Sleeping bodies and static shapes keep their boxes; we refresh the ones we move ourselves.
    world.setForceUpdateAllAabbs(false);
    // A body lying still for a second sleeps (Bullet's default waits two): a street of fallen
    // soldiers is most of a level's physics while it settles.
    gDeactivationTime = kSecondsStillBeforeSleep;
}

BulletWorld::~BulletWorld() = default;

}  // namespace dv
