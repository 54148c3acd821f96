/*
 * Turns the contact manifolds of a physics step into trigger and collision hooks. Collect gathers
 * touching points into runs, groups them into sorted collider pairs and compares those with the
 * previous step's pairs to fill began and ended. Dispatch then plays the two lists to the
 * behaviours on both sides, exits before enters. Collect empties both lists first, so whatever was
 * not dispatched before the next Collect is lost. Forget can drop a collider from the stored pairs
 * and lists between those calls.
 */
#include "engine/physics/ContactTracker.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BodyState.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderLookup.h"
#include "engine/physics/ColliderState.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace dv {

namespace {
// Bullet keeps points a little apart from the surface; within this they count as touching.
constexpr float kTouchSlop = 0.01f;

// The index fills the high half and the generation is ORed in below it, so index 2 with generation
// 5 gives 0x200000005. A reused index with a new generation therefore counts as a different
// collider.
std::uint64_t KeyOf(const Collider& collider) {
    const ObjectId id = collider.Id();
    return (static_cast<std::uint64_t>(id.index) << 32) | id.generation;
}

// Behaviours that hear about COLLIDER's contacts: its object's and its body's object's.
std::vector<Ref<Behaviour>> ReceiversOf(const Collider& collider) {
    std::vector<Ref<Behaviour>> receivers;
    GameObject& own = collider.GetGameObject();
    for (Behaviour* behaviour : own.GetComponents<Behaviour>()) receivers.emplace_back(behaviour);
    const Rigidbody* body = collider.State().body;
    // When the body sits on the collider's own object, its behaviours are already listed; adding
    // them again would call each hook twice.
    if (body != nullptr && &body->GetGameObject() != &own) {
        for (Behaviour* behaviour : body->GetGameObject().GetComponents<Behaviour>()) {
            receivers.emplace_back(behaviour);
        }
    }
    return receivers;
}

// Walks a list gathered before the first call and checks each receiver again just before its turn,
// since an earlier hook may have destroyed or disabled it.
template <class Call>
void Notify(const Collider& side, Call call) {
    for (const Ref<Behaviour>& receiver : ReceiversOf(side)) {
        Behaviour* behaviour = receiver.Get();
        if (behaviour != nullptr && behaviour->IsActiveAndEnabled()) call(*behaviour);
    }
}

// A pair that began is heard by each side still in the world, even when a hook of the other
// side switched that one off in the meantime.
bool Hears(const Ref<Collider>& self, const Ref<Collider>& other) {
    return self && other && self->IsActiveAndEnabled();
}

Vector3 VelocityOf(const Collider& collider) {
    const Rigidbody* body = collider.State().body;
    // Uses the velocity saved before the step, because the solver has already changed the current
    // one by the time contacts are read. A collider without a body counts as still.
    return body != nullptr ? body->State().preStepVelocity : Vector3(0.0f);
}

Collision CollisionFor(const Collider& self, Collider& other,
                       const std::vector<ContactPoint>& contacts, bool flip) {
    Collision collision;
    collision.collider = &other;
    collision.rigidbody = other.State().body;
    collision.gameObject = collision.rigidbody != nullptr ? &collision.rigidbody->GetGameObject()
                                                          : &other.GetGameObject();
    collision.relativeVelocity = VelocityOf(other) - VelocityOf(self);
    collision.contacts = contacts;
    for (ContactPoint& point : collision.contacts) {
        // Contacts are stored as A sees them. For B the normal and the two colliders must be
        // reversed together; the point and separation are the same from both sides.
        if (flip) {
            point.normal = -point.normal;
            std::swap(point.thisCollider, point.otherCollider);
        }
    }
    return collision;
}

// A manifold point that counts as a touch, and its two colliders; false for one that does not.
bool Touching(const btPersistentManifold& manifold, int index, Collider*& first,
              Collider*& second) {
    const btManifoldPoint& point = manifold.getContactPoint(index);
    // Distance is negative on overlap, so deep contacts pass; a gap of 0.005 counts as touching
    // and 0.02 does not.
    if (point.getDistance() > kTouchSlop) return false;
    first = ColliderOf(manifold.getBody0(), point.m_index0);
    second = ColliderOf(manifold.getBody1(), point.m_index1);
    return first != nullptr && second != nullptr && first != second;
}
}  // namespace

void ContactTracker::Collect(btDispatcher& dispatcher) {
    runs.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            Collider* first = nullptr;
            Collider* second = nullptr;
            if (Touching(manifold, p, first, second)) AddPoint(i, p, *first, *second);
        }
    }
    began.clear();
    ended.clear();
    GroupRuns(dispatcher);
    FindEnded();
    // GroupRuns and FindEnded both need the last step's pairs in previous, so the swap comes after
    // them. The old buffer is then reused as current.
    previous.swap(current);
}

// Extends the last run while manifold and colliders stay the same, else starts a new one. If
// points 0, 1 and 3 touch but 2 is too far off, the result is one run from 0 to 3, and
// AppendPoints tests each point again to leave out 2.
void ContactTracker::AddPoint(int manifold, int index, Collider& first, Collider& second) {
    if (!runs.empty()) {
        Run& last = runs.back();
        // Undoes the ordering by id, so that the comparison is made in Bullet's order, the order
        // in which first and second arrive.
        const Collider* lastFirst = last.flipped ? last.b : last.a;
        const Collider* lastSecond = last.flipped ? last.a : last.b;
        if (last.manifold == manifold && lastFirst == &first && lastSecond == &second) {
            last.lastPoint = index;
            return;
        }
    }
    const bool ordered = KeyOf(first) < KeyOf(second);
    Collider& a = ordered ? first : second;
    Collider& b = ordered ? second : first;
    runs.push_back({Key{KeyOf(a), KeyOf(b)}, &a, &b, !ordered, manifold, index, index});
}

// Runs become this step's pairs, in key order; a pair missing from the last step began, and
// takes its points along unless a trigger is involved.
void ContactTracker::GroupRuns(btDispatcher& dispatcher) {
    // Sorted by key, then by arrival, so that a pair's points keep Bullet's order; the small
    // entries sort faster than the runs themselves.
    order.clear();
    for (std::size_t i = 0; i < runs.size(); ++i) order.push_back({runs[i].key, i});
    std::sort(order.begin(), order.end());
    current.clear();
    // Each pass takes one group of equal keys. Runs with keys K, L, K sort to K(0), K(2), L(1) and
    // give two pairs, the first with the points of both its runs.
    for (std::size_t first = 0; first < order.size();) {
        const Run& head = runs[order[first].second];
        std::size_t end = first + 1;
        while (end < order.size() && order[end].first == head.key) ++end;
        const bool trigger = head.a->IsTrigger() || head.b->IsTrigger();
        current.push_back({head.key, head.a, head.b, trigger});
        if (!Contains(previous, head.key)) {
            Touch& touch = began.emplace_back(Touch{head.a, head.b, trigger, {}});
            if (!trigger) {
                for (std::size_t i = first; i < end; ++i)
                    AppendPoints(dispatcher, runs[order[i].second], touch.contacts);
            }
        }
        first = end;
    }
}

// The points of RUN seen from its A: normals point from B towards A.
void ContactTracker::AppendPoints(btDispatcher& dispatcher, const Run& run,
                                  std::vector<ContactPoint>& into) const {
    // The run holds only an index into the dispatcher's manifold list, so it must be read within
    // the same Collect, before that list can change.
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(run.manifold);
    for (int p = run.firstPoint; p <= run.lastPoint; ++p) {
        Collider* first = nullptr;
        Collider* second = nullptr;
        if (!Touching(manifold, p, first, second)) continue;
        const btManifoldPoint& point = manifold.getContactPoint(p);
        // The midpoint favours neither surface: contact positions at heights 0 and 0.01 give
        // 0.005.
        const btVector3 middle = (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f;
        // Bullet's normal points from the second object towards the first.
        const Vector3 normal = ToGlm(point.m_normalWorldOnB);
        into.push_back(ContactPoint{ToGlm(middle), run.flipped ? -normal : normal,
                                    point.getDistance(), run.a, run.b});
    }
}

void ContactTracker::FindEnded() {
    for (const Pair& pair : previous) {
        // Only trigger pairs are reported, as solid pairs have no exit hook here. The flag is the
        // one stored when the pair last touched, not the collider's present setting.
        if (pair.trigger && !Contains(current, pair.key)) {
            ended.push_back(Touch{pair.a, pair.b, true, {}});
        }
    }
}

bool ContactTracker::Contains(const std::vector<Pair>& pairs, const Key& key) {
    // The binary search needs pairs sorted by key. GroupRuns fills them in that order, and the
    // erasing in Forget preserves it.
    const auto found =
        std::lower_bound(pairs.begin(), pairs.end(), key,
                         [](const Pair& pair, const Key& k) { return pair.key < k; });
    return found != pairs.end() && found->key == key;
}

void ContactTracker::Dispatch() {
    // The lists are moved into locals because a hook may lead to Forget, which erases from began
    // and ended and would upset a loop running over the members.
    const std::vector<Touch> exits = std::move(ended);
    const std::vector<Touch> enters = std::move(began);
    ended.clear();
    began.clear();
    for (const Touch& touch : exits) DispatchTriggerExit(touch);
    for (const Touch& touch : enters) {
        if (touch.trigger) {
            DispatchTriggerEnter(touch);
        } else {
            DispatchCollision(touch);
        }
    }
}

void ContactTracker::DispatchTriggerEnter(const Touch& touch) {
    if (Hears(touch.a, touch.b)) {
        Notify(*touch.a, [&](Behaviour& behaviour) { behaviour.OnTriggerEnter(*touch.b); });
    }
    if (Hears(touch.b, touch.a)) {
        Notify(*touch.b, [&](Behaviour& behaviour) { behaviour.OnTriggerEnter(*touch.a); });
    }
}

void ContactTracker::DispatchTriggerExit(const Touch& touch) {
    if (Hears(touch.a, touch.b)) {
        Notify(*touch.a, [&](Behaviour& behaviour) { behaviour.OnTriggerExit(*touch.b); });
    }
    if (Hears(touch.b, touch.a)) {
        Notify(*touch.b, [&](Behaviour& behaviour) { behaviour.OnTriggerExit(*touch.a); });
    }
}

void ContactTracker::DispatchCollision(const Touch& touch) {
    if (!touch.a || !touch.b) return;
    // Both views are built before any hook runs, so what A's hooks change cannot alter what B is
    // told.
    const Collision forA = CollisionFor(*touch.a, *touch.b, touch.contacts, false);
    const Collision forB = CollisionFor(*touch.b, *touch.a, touch.contacts, true);
    if (Hears(touch.a, touch.b)) {
        Notify(*touch.a, [&](Behaviour& behaviour) { behaviour.OnCollisionEnter(forA); });
    }
    if (Hears(touch.b, touch.a)) {
        Notify(*touch.b, [&](Behaviour& behaviour) { behaviour.OnCollisionEnter(forB); });
    }
}

void ContactTracker::Forget(const Collider& collider) {
    const std::uint64_t key = KeyOf(collider);
    // Were the pair left in previous, FindEnded would report an exit for a trigger, and a collider
    // that came back still touching would get no new enter.
    std::erase_if(previous, [key](const Pair& pair) {
        return pair.key.first == key || pair.key.second == key;
    });
    auto involves = [&collider](const Touch& touch) {
        return touch.a.Get() == &collider || touch.b.Get() == &collider;
    };
    std::erase_if(began, involves);
    std::erase_if(ended, involves);
}

}  // namespace dv
