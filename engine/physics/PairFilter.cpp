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

// Two solids that neither move by forces: no contact would push either, and such a pair reports
// nothing, so it is never worked out (a standing soldier's parts touch each other and the floor).
bool BothUnmovedSolids(const btBroadphaseProxy* a, const btBroadphaseProxy* b,
                       const CollisionTag& tagA, const CollisionTag& tagB) {
    const auto* objectA = static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto* objectB = static_cast<const btCollisionObject*>(b->m_clientObject);
    return tagA.kind != CollisionTag::Kind::Trigger && tagB.kind != CollisionTag::Kind::Trigger &&
           objectA->isStaticOrKinematicObject() && objectB->isStaticOrKinematicObject();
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
    if (BothUnmovedSolids(a, b, *tagA, *tagB)) return false;
    return tagA->body != tagB->body;
}

}  // namespace dv
