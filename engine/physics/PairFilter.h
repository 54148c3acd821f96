#pragma once

#include <btBulletCollisionCommon.h>

#include "engine/physics/CollisionMatrix.h"

namespace dv {

// Decides which broadphase pairs Bullet examines: the layer matrix, never a body with itself
// (nor with its own triggers), and at least one side must be a body, as static shapes never
// report to each other.
class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const CollisionMatrix& matrix) : layers(matrix) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

private:
    const CollisionMatrix& layers;
};

}  // namespace dv
