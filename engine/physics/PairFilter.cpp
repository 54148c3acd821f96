#include "engine/physics/PairFilter.h"

#include "engine/physics/CollisionTag.h"

namespace dv {

namespace {
const CollisionTag* TagOf(const btBroadphaseProxy* proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object != nullptr ? static_cast<const CollisionTag*>(object->getUserPointer()) : nullptr;
}

bool GroupsMatch(const btBroadphaseProxy* a, const btBroadphaseProxy* b) {
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
           (b->m_collisionFilterGroup & a->m_collisionFilterMask) != 0;
}
}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    if (!GroupsMatch(a, b)) return false;
    const CollisionTag* tagA = TagOf(a);
    const CollisionTag* tagB = TagOf(b);
    if (tagA == nullptr || tagB == nullptr) return true;
    if (!layers.Collides(tagA->layer, tagB->layer)) return false;
    if (!tagA->hasSolids || !tagB->hasSolids) return false;
    if (tagA->body == nullptr && tagB->body == nullptr) return false;
    return tagA->body != tagB->body;
}

}  // namespace dv
