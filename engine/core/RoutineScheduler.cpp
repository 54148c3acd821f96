/*
 * Runs coroutines from a table of reusable slots named by generational handles. Start runs a
 * routine straight to its first wait; a co_await inside it lands in SuspendCurrent or AwaitChild,
 * which act on the routine at the top of runningStack. ResumeDue then goes over the table and
 * resumes what is due. Each ending passes through Finish, which releases the slot, destroys the
 * frame, stops an awaited child and wakes the waiter.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace dv {

namespace {
// Waits compare times that were summed frame by frame; allow for the rounding of those sums.
constexpr double kWaitEpsilon = 1e-6;
}  // namespace

RoutineScheduler::RoutineScheduler(const Time& clockTime) : time(clockTime) {}

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

std::uint32_t RoutineScheduler::Allocate() {
    if (!freeEntries.empty()) {
        const std::uint32_t index = freeEntries.back();
        freeEntries.pop_back();
        return index;
    }
    // Growing a deque at its end leaves references to existing entries valid, so a routine may
    // start others while callers hold an Entry&.
    entries.emplace_back();
    return static_cast<std::uint32_t>(entries.size() - 1);
}

RoutineScheduler::Entry* RoutineScheduler::Find(RoutineHandle handle) {
    if (!handle.IsValid() || handle.index >= entries.size()) return nullptr;
    Entry& entry = entries[handle.index];
    return entry.live && entry.generation == handle.generation ? &entry : nullptr;
}

const RoutineScheduler::Entry* RoutineScheduler::Find(RoutineHandle handle) const {
    return const_cast<RoutineScheduler*>(this)->Find(handle);
}

RoutineHandle RoutineScheduler::HandleOf(std::uint32_t index) const {
    return {index, entries[index].generation};
}

RoutineHandle RoutineScheduler::Start(Routine routine, Behaviour* owner) {
    Routine::Handle coroutine = routine.Release();
    if (!coroutine) return {};
    const std::uint32_t index = Allocate();
    Entry& entry = entries[index];
    entry.live = true;
    entry.coroutine = coroutine;
    entry.owner = owner;
    // Remembered apart from the Ref, which tests empty both for a destroyed owner and for no
    // owner.
    entry.owned = owner != nullptr;
    // Taken before Resume, because a routine that ends without waiting raises its slot's
    // generation: the caller then holds {index, 1} for a slot at 2, which reads as not running.
    const RoutineHandle handle = HandleOf(index);
    Resume(index);
    return handle;
}

void RoutineScheduler::Resume(std::uint32_t index) {
    {
        Entry& entry = entries[index];
        entry.running = true;
        entry.wait = Wait{};
        entry.waitFrame = time.Frame();
    }
    runningStack.push_back(index);
    entries[index].coroutine.resume();
    runningStack.pop_back();
    Entry& entry = entries[index];
    entry.running = false;
    // A stop asked for while the routine ran takes effect here, now that its frame is suspended
    // and may be destroyed.
    if (entry.coroutine.done() || entry.stopRequested) Finish(index);
}

void RoutineScheduler::SuspendCurrent(Wait wait) {
    DV_ASSERT(!runningStack.empty(), "co_await outside a routine the engine runs");
    Entry& entry = entries[runningStack.back()];
    entry.waitFrame = time.Frame();
    entry.waitBeganAtEndOfFrame = inEndOfFramePass;
    if (wait.kind == Wait::Kind::GameSeconds)
        entry.waitUntil = time.PreciseGameTime() + wait.seconds;
    if (wait.kind == Wait::Kind::RealSeconds) {
        entry.waitUntil = time.PreciseUnscaledTime() + wait.seconds;
    }
    if (wait.kind == Wait::Kind::Routine) {
        // An entry remembers one waiter. A later one replaces it, and the earlier is resumed by
        // ResumeDue instead, once IsDue sees the awaited routine has ended.
        if (Entry* awaited = Find(wait.routine)) awaited->waiter = HandleOf(runningStack.back());
    }
    entry.wait = std::move(wait);
}

bool RoutineScheduler::AwaitChild(Routine child) {
    DV_ASSERT(!runningStack.empty(), "co_await outside a routine the engine runs");
    const std::uint32_t parentIndex = runningStack.back();
    Behaviour* owner = entries[parentIndex].owner.Get();
    const RoutineHandle childHandle = Start(std::move(child), owner);
    // The child may have run to its end inside Start; the parent then goes on without suspending.
    if (!IsRunning(childHandle)) return false;
    entries[parentIndex].child = childHandle;
    SuspendCurrent(WaitForRoutine(childHandle));
    return true;
}

void RoutineScheduler::Finish(std::uint32_t index) {
    Entry& entry = entries[index];
    const RoutineHandle child = std::exchange(entry.child, {});
    const RoutineHandle waiter = std::exchange(entry.waiter, {});
    Routine::Handle coroutine = std::exchange(entry.coroutine, {});
    entry.live = false;
    entry.stopRequested = false;
    entry.owner = nullptr;
    entry.wait = Wait{};
    // Old handles stop matching from here on, so a Stop reached through the destructors below
    // cannot finish this routine twice. 0 is skipped because it means no routine.
    if (++entry.generation == 0) entry.generation = 1;
    freeEntries.push_back(index);
    // Destroying the frame runs the routine's local destructors, which may start or stop
    // routines; the slot is already released by then.
    coroutine.destroy();
    // Does nothing when the child already ended, since its handle is stale.
    Stop(child);
    Entry* waiting = Find(waiter);
    // Wakes the waiter now instead of in the next pass. One held by the pause is left to
    // ResumeDue, which finds its wait over when the hold ends.
    if (waiting != nullptr && !waiting->running && !waiting->stopRequested && !IsHeld(*waiting)) {
        Resume(waiter.index);
    }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    Entry* entry = Find(handle);
    if (entry == nullptr) return;
    if (entry->running) {
        // A frame cannot be destroyed while it executes; Resume finishes it after it suspends.
        entry->stopRequested = true;
        return;
    }
    // A stopped routine's waiter is being stopped with it or should go on; either way it must
    // not be resumed from inside this stop when it is itself stopping.
    entry->stopRequested = true;
    Finish(handle.index);
}

void RoutineScheduler::StopAllOf(const Behaviour* owner) {
    // Mark first so that no routine of OWNER is resumed while the others are being stopped.
    std::vector<RoutineHandle> stopping;
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
        Entry& entry = entries[i];
        // Matches through the live Ref, so this must be called before OWNER is destroyed.
        if (entry.live && entry.owned && entry.owner.Get() == owner && !entry.stopRequested) {
            entry.stopRequested = true;
            stopping.push_back(HandleOf(i));
        }
    }
    for (RoutineHandle handle : stopping) {
        // Looked up again each time, since finishing one routine also stops its child, which may
        // be later in the list.
        Entry* entry = Find(handle);
        if (entry != nullptr && !entry->running) Finish(handle.index);
    }
}

void RoutineScheduler::StopAll() {
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
        // Marking all first keeps Finish from resuming a waiter that is about to be stopped.
        if (entries[i].live) entries[i].stopRequested = true;
    }
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
        if (entries[i].live && !entries[i].running) Finish(i);
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Entry* entry = Find(handle);
    return entry != nullptr && !entry->stopRequested;
}

std::size_t RoutineScheduler::RunningCount() const {
    std::size_t count = 0;
    for (const Entry& entry : entries) count += entry.live && !entry.stopRequested ? 1 : 0;
    return count;
}

bool RoutineScheduler::IsDue(const Entry& entry, bool endOfFrame) const {
    const bool laterFrame = time.Frame() > entry.waitFrame;
    switch (entry.wait.kind) {
        case Wait::Kind::EndOfFrame:
            // A wait begun earlier in frame 7 ends at the end of frame 7; one begun within that
            // end-of-frame pass lasts until frame 8's.
            return endOfFrame && (laterFrame || !entry.waitBeganAtEndOfFrame);
        case Wait::Kind::Routine:
            return !IsRunning(entry.wait.routine);
        default:
            break;
    }
    // The remaining kinds end only in the routine step of a later frame, so even a wait of zero
    // seconds takes a frame.
    if (endOfFrame || !laterFrame) return false;
    switch (entry.wait.kind) {
        case Wait::Kind::GameSeconds:
            // Ten steps of 0.1 sum to just under 1.0; the epsilon still ends a one-second wait on
            // the tenth.
            return time.PreciseGameTime() + kWaitEpsilon >= entry.waitUntil;
        case Wait::Kind::RealSeconds:
            return time.PreciseUnscaledTime() + kWaitEpsilon >= entry.waitUntil;
        case Wait::Kind::Until:
            return !entry.wait.condition || entry.wait.condition();
        default:
            return true;
    }
}

bool RoutineScheduler::IsHeld(const Entry& entry) const {
    return Engine::Exists() && Engine::Current().IsPausedFor(entry.owner.Get());
}

// Example: a wait due at 10.0 with 2.0 left, held for a frame of 0.5, becomes due at 10.5 and
// still has 2.0 left.
void RoutineScheduler::HoldWait(Entry& entry) const {
    // The wait's end moves with the clock, so it resumes with the time it had left.
    if (entry.wait.kind == Wait::Kind::GameSeconds) entry.waitUntil += time.PreciseDeltaTime();
    if (entry.wait.kind == Wait::Kind::RealSeconds) {
        entry.waitUntil += time.PreciseUnscaledDeltaTime();
    }
}

void RoutineScheduler::ResumeDue(bool endOfFrame) {
    inEndOfFramePass = endOfFrame;
    // The size is read again each round, so routines started during the pass are visited too;
    // their frame checks decide whether they go on.
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
        Entry& entry = entries[i];
        if (!entry.live || entry.running || entry.stopRequested) continue;
        // Catches routines whose owner was destroyed without StopAllOf reaching them.
        if (entry.owned && !entry.owner) {
            entry.stopRequested = true;
            Finish(i);
            continue;
        }
        if (IsHeld(entry)) {
            // Shifted in the routine step only; doing it in both passes would add the same frame's
            // time twice.
            if (!endOfFrame) HoldWait(entry);
            continue;
        }
        if (IsDue(entry, endOfFrame)) Resume(i);
    }
    inEndOfFramePass = false;
}

}  // namespace dv
