#pragma once

#include <cstdint>
#include <map>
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

    void AddPoint(Collider& first, Collider& second, const ContactPoint& point);
    void DispatchTriggerEnter(const Touch& touch);
    void DispatchTriggerExit(const Touch& touch);
    void DispatchCollision(const Touch& touch);

    std::map<Key, Touch> previous;
    std::map<Key, Touch> current;
    std::vector<Touch> began;
    std::vector<Touch> ended;
};

}  // namespace dv
