/*
 * Keeps a list of delayed calls and makes those whose time has come. Schedule resolves the method
 * name once and appends an entry, and Cancel only marks entries. FireDue walks the list, moves
 * held entries later, lets Fire make the due calls, and erases dead entries at the end. Called
 * methods may schedule or cancel in the middle of that walk, so entries keep their index until it
 * is over.
 */
#include "engine/core/InvokeScheduler.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace dv {

namespace {
// Forgives rounding in the clock: at 0.9999999 a call due at 1.0 already fires.
constexpr double kTimeEpsilon = 1e-6;
// A repeating call with a rate shorter than a frame catches up at most this often per frame.
constexpr int kMaxRepeatsPerFrame = 16;
}  // namespace

InvokeScheduler::InvokeScheduler(const Time& clockTime) : time(clockTime) {}

bool InvokeScheduler::Schedule(Behaviour& target, std::string_view method, double delay,
                               double rate) {
    MethodTable::Call call = target.Methods().Find(method);
    if (call == nullptr) {
        spdlog::error("Invoke: '{}' on object '{}' has no method named '{}'", typeid(target).name(),
                      target.GetGameObject().Name(), method);
        return false;
    }
    entries.push_back({&target, std::string(method), call,
                       time.PreciseGameTime() + std::max(0.0, delay), rate, time.Frame(), false});
    return true;
}

void InvokeScheduler::Cancel(const Behaviour& target, std::optional<std::string_view> method) {
    for (Entry& entry : entries) {
        if (entry.target.Get() == &target && (!method || entry.method == *method)) {
            entry.cancelled = true;
        }
    }
}

bool InvokeScheduler::IsScheduled(const Behaviour& target, std::string_view method) const {
    return std::any_of(entries.begin(), entries.end(), [&](const Entry& entry) {
        return !entry.cancelled && entry.target.Get() == &target && entry.method == method;
    });
}

void InvokeScheduler::Fire(std::size_t index) {
    int repeats = 0;
    while (!entries[index].cancelled &&
           time.PreciseGameTime() + kTimeEpsilon >= entries[index].due) {
        Behaviour* target = entries[index].target.Get();
        if (target == nullptr) {
            entries[index].cancelled = true;
            return;
        }
        const bool repeating = entries[index].rate >= 0.0;
        if (repeating) {
            // Steps from the due time, not from now, so a late frame loses no calls: due 1.0 and
            // rate 0.5 at time 2.2 fires for 1.0, 1.5 and 2.0, then waits for 2.5. The minimum
            // step moves a rate of 0 forward too.
            entries[index].due += std::max(entries[index].rate, 1e-3);
        } else {
            // Marked before the call, so the method can schedule itself again and IsScheduled no
            // longer counts this entry.
            entries[index].cancelled = true;
        }
        // The call may schedule more calls and so move ENTRIES: touch it only by index.
        const MethodTable::Call call = entries[index].call;
        call(*target);
        if (!repeating || ++repeats == kMaxRepeatsPerFrame) return;
    }
}

void InvokeScheduler::FireDue() {
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (entries[i].cancelled) continue;
        const Behaviour* target = entries[i].target.Get();
        // A held target's countdown stands still.
        if (target != nullptr && target->IsHeldByPause()) {
            // Moving the due time along with the clock keeps the time left unchanged.
            entries[i].due += time.PreciseDeltaTime();
            continue;
        }
        // Even with no delay, a call scheduled in frame 10 fires in frame 11 at the earliest.
        if (time.Frame() > entries[i].scheduledFrame) Fire(i);
    }
    std::erase_if(entries, [](const Entry& entry) { return entry.cancelled || !entry.target; });
}

}  // namespace dv
