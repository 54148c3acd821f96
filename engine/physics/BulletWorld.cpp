#include "engine/physics/BulletWorld.h"

namespace dv {

BulletWorld::BulletWorld(const CollisionMatrix& layers)
    : dispatcher(&configuration),
      world(&dispatcher, &broadphase, &solver, &configuration),
      filter(layers) {
    world.getPairCache()->setOverlapFilterCallback(&filter);
    // Sleeping bodies and static shapes keep their boxes; we refresh the ones we move ourselves.
    world.setForceUpdateAllAabbs(false);
}

BulletWorld::~BulletWorld() = default;

}  // namespace dv
