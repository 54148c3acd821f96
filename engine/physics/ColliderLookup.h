#pragma once

#include <btBulletCollisionCommon.h>

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionTag.h"

namespace dv {

// The collider behind a Bullet object: its own, or for a body the compound child CHILDINDEX.
inline Collider* ColliderOf(const btCollisionObject* object, int childIndex) {
    const auto* tag = static_cast<const CollisionTag*>(object->getUserPointer());
    if (tag == nullptr) return nullptr;
    if (tag->kind != CollisionTag::Kind::Body) return tag->collider;
    const btCollisionShape* shape = object->getCollisionShape();
    if (shape->getShapeType() != COMPOUND_SHAPE_PROXYTYPE) return nullptr;
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return nullptr;
    return static_cast<Collider*>(compound->getChildShape(childIndex)->getUserPointer());
}

}  // namespace dv
