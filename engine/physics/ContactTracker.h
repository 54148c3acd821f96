#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactPoint.h"

class btDispatcher;

namespace dv {

// Turns Bullet's touching pairs into contact hooks: it compares the pairs of this step with the
// previous step's and calls OnTriggerEnter / OnTriggerExit / OnCollisionEnter for those that
// began or ended. Hooks run after the step, from copies, so they may change the world freely.
class ContactTracker {
public:
    // Reads the pairs touching after this step.
    void Collect(btDispatcher& dispatcher);
    // Calls the hooks of the pairs that began or ended at the last Collect.
    void Dispatch();
    // COLLIDER left the world: its pairs end without an exit.
    void Forget(const Collider& collider);

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    struct Touch {
        Ref<Collider> a;
        Ref<Collider> b;
        bool trigger = false;
        // Seen from A: normals point from B towards A.
        std::vector<ContactPoint> contacts;
    };
    // A pair touching after a step; A has the lower id.
    struct Pair {
        Key key;
        Ref<Collider> a;
        Ref<Collider> b;
        bool trigger = false;
    };
    // Points of this step in a row of one manifold that belong to one pair of colliders,
    // with A the collider of lower id. Only a pair that began needs its points, so they are
    // read from the manifold then.
    struct Run {
        Key key;
        Collider* a;
        Collider* b;
        bool flipped;  // Bullet's first collider is B
        int manifold;
        int firstPoint;
        int lastPoint;
    };

    void AddPoint(int manifold, int index, Collider& first, Collider& second);
    void GroupRuns(btDispatcher& dispatcher);
    void AppendPoints(btDispatcher& dispatcher, const Run& run,
                      std::vector<ContactPoint>& into) const;
    void FindEnded();
    static bool Contains(const std::vector<Pair>& pairs, const Key& key);
    void DispatchTriggerEnter(const Touch& touch);
    void DispatchTriggerExit(const Touch& touch);
    void DispatchCollision(const Touch& touch);

    // Pairs sorted by key; rebuilt every step into buffers that are kept, since a step touches
    // a hundred pairs or so.
    std::vector<Pair> previous;
    std::vector<Pair> current;
    std::vector<Run> runs;
    // The runs' keys with their places, sorted.
    std::vector<std::pair<Key, std::size_t>> order;
    std::vector<Touch> began;
    std::vector<Touch> ended;
};

}  // namespace dv
