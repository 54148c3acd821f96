/*
 * Answers ray and overlap queries on the running PhysicsWorld and passes layer and gravity
 * settings on to it. A query first brings Bullet up to date through QueryWorld, then runs a Bullet
 * test whose collector turns raw results into Colliders and drops those the layer mask or the
 * trigger rule refuses. Both ray calls share CastRay and differ only in whether the collector
 * keeps the nearest hit or all of them.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderLookup.h"
#include "engine/physics/ColliderState.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace dv {

namespace {
// Bullet needs an end point: "infinite" rays stop this far out (the level is far smaller).
constexpr float kLongestRay = 10000.0f;

// Hands back the world with pending changes already pushed into Bullet, or null after a warning.
// During a step the sync does nothing, so a query made then sees Bullet's state as it stands.
PhysicsWorld* QueryWorld() {
    PhysicsWorld* world = PhysicsWorld::Find();
    if (world == nullptr) {
        spdlog::warn("Physics query without a PhysicsWorld: nothing is found");
    } else {
        world->SyncForQuery();
    }
    return world;
}

// The layer is that of the collider's own object, not of its body's, so a child part on another
// layer is judged by its own.
bool Accepts(const Collider& collider, LayerMask mask, bool hitTriggers) {
    return mask.Contains(collider.GetGameObject().Layer()) &&
           (hitTriggers || !collider.IsTrigger());
}

// Collects ray hits that pass the layer mask and the trigger rule; only the nearest unless ALL.
class RayCollector : public btCollisionWorld::RayResultCallback {
public:
    // The ray must have a unit direction and the length must be the one really cast, as hit
    // distances and points are worked out from both.
    RayCollector(const Ray& rayIn, float lengthIn, LayerMask maskIn, bool triggersIn, bool allIn)
        : ray(rayIn), length(lengthIn), mask(maskIn), triggers(triggersIn), all(allIn) {
        // Bullet's default ray-versus-convex test is approximate: on a long ray that passes a
        // few centimetres beside a tilted ball or capsule it can report a hit kilometres out.
        // The GJK cast stays on the surface.
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    // Bullet calls this for each candidate hit and takes the returned fraction as the new end of
    // the ray. Returning m_closestHitFraction unchanged therefore ignores a hit without shortening
    // the ray.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorld) override {
        // A ray that starts inside a shape does not meet it; the GJK cast reports such a ray
        // as a hit at its origin.
        if (result.m_hitFraction <= 0.0f) return m_closestHitFraction;
        // For a compound shape Bullet puts the child's index into m_triangleIndex; without shape
        // info there is no child to tell apart and -1 is passed.
        const int child =
            result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* collider = ColliderOf(result.m_collisionObject, child);
        if (collider == nullptr || !Accepts(*collider, mask, triggers)) return m_closestHitFraction;
        const btVector3 normal = normalInWorld
                                     ? result.m_hitNormalLocal
                                     : result.m_collisionObject->getWorldTransform().getBasis() *
                                           result.m_hitNormalLocal;
        RaycastHit hit;
        // The fraction covers the whole cast: 0.25 on a ray of 40 m is a hit at 10 m.
        hit.distance = result.m_hitFraction * length;
        hit.point = ray.GetPoint(hit.distance);
        hit.normal = glm::normalize(ToGlm(normal));
        hit.collider = collider;
        // Straight from the state: Bullet is mid-query, nothing may be rebuilt now.
        hit.rigidbody = collider->State().body;
        // A hit on a child collider reports the object that carries the Rigidbody; hit.collider
        // still names the part.
        hit.gameObject =
            hit.rigidbody != nullptr ? &hit.rigidbody->GetGameObject() : &collider->GetGameObject();
        m_collisionObject = result.m_collisionObject;
        if (all) {
            // The closest fraction is left alone here, so hits farther out keep coming in.
            hits.push_back(hit);
        } else {
            // From here on Bullet skips what lies farther, so the last accepted hit is the
            // nearest. A refused hit never gets this far, so a solid behind an ignored trigger is
            // still found.
            m_closestHitFraction = result.m_hitFraction;
            hits.assign(1, hit);
        }
        return m_closestHitFraction;
    }

    std::vector<RaycastHit> hits;

private:
    Ray ray;
    float length;
    LayerMask mask;
    bool triggers;
    bool all;
};

// Collects the colliders a probe shape touches or overlaps.
class OverlapCollector : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(const btCollisionObject& probeIn, LayerMask maskIn, bool triggersIn)
        : probe(probeIn), mask(maskIn), triggers(triggersIn) {}

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int,
                             int, const btCollisionObjectWrapper* second, int, int) override {
        // Bullet also reports points of shapes that are near but still apart; a gap of more than
        // 0.1 mm does not count as touching.
        if (point.getDistance() > 1e-4f) return 0;
        // The probe may come as either side of the pair.
        const btCollisionObjectWrapper* other =
            first->getCollisionObject() == &probe ? second : first;
        auto* collider = static_cast<Collider*>(other->getCollisionShape()->getUserPointer());
        if (collider == nullptr || !Accepts(*collider, mask, triggers)) return 0;
        // One collider can yield several contact points but is listed once.
        if (std::find(found.begin(), found.end(), collider) == found.end())
            found.push_back(collider);
        return 0;
    }

    std::vector<Collider*> found;

private:
    const btCollisionObject& probe;
    LayerMask mask;
    bool triggers;
};

// Casts along the normalised direction, so that distances come out in metres whatever the length
// of ray.direction.
std::vector<RaycastHit> CastRay(const Ray& ray, float maxDistance, LayerMask mask, bool hitTriggers,
                                bool all) {
    PhysicsWorld* world = QueryWorld();
    // Written as a negation so that NaN is turned away along with zero and negative distances.
    if (world == nullptr || !(maxDistance > 0.0f)) return {};
    // An infinite distance would give an end point that is not finite; kInfinity becomes 10000 m
    // here, while 50 m stays 50 m.
    const float length = std::min(maxDistance, kLongestRay);
    const Vector3 direction = glm::normalize(ray.direction);
    const Ray unit{ray.origin, direction};
    const btVector3 from = ToBt(ray.origin);
    const btVector3 to = ToBt(ray.origin + direction * length);
    RayCollector collector(unit, length, mask, hitTriggers, all);
    world->Dynamics().rayTest(from, to, collector);
    // Bullet reports hits in the order it comes across the objects, not by distance.
    std::sort(collector.hits.begin(), collector.hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return collector.hits;
}
}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask,
                      bool hitTriggers) {
    const std::vector<RaycastHit> hits = CastRay(ray, maxDistance, mask, hitTriggers, false);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                            bool hitTriggers) {
    return CastRay(ray, maxDistance, mask, hitTriggers, true);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, LayerMask mask,
                                              bool hitTriggers) {
    PhysicsWorld* world = QueryWorld();
    if (world == nullptr || !(radius > 0.0f)) return {};
    btSphereShape sphere(radius);
    // The probe is never added to the world: contactTest needs only its shape and pose, and both
    // locals outlive the call.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    OverlapCollector collector(probe, mask, hitTriggers);
    world->Dynamics().contactTest(&probe, collector);
    return collector.found;
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (PhysicsWorld* world = PhysicsWorld::Find()) {
        // The flag is turned round because the matrix records which layers do collide. Pairs
        // already formed are filtered again at the world's next Prepare.
        world->SetLayersCollide(a, b, !ignore);
    } else {
        spdlog::warn("Physics::IgnoreLayerCollision without a PhysicsWorld");
    }
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    const PhysicsWorld* world = PhysicsWorld::Find();
    // Without a world no pair counts as ignored.
    return world != nullptr && !world->Layers().Collides(a, b);
}

Vector3 Physics::Gravity() {
    const PhysicsWorld* world = PhysicsWorld::Find();
    return world != nullptr ? world->Gravity() : Vector3(0.0f, -9.81f, 0.0f);
}

void Physics::SetGravity(const Vector3& value) {
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->SetGravity(value);
}

}  // namespace dv
