#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/Wait.h"

namespace dv {

class Behaviour;
class Time;

// Owns every running routine and resumes each when its wait is over. A routine belongs to a
// behaviour (or to nobody) and is stopped with it. Stopping a routine from inside itself takes
// effect at its next wait. While the game is paused, the routines of held objects (and those of
// nobody) do not resume and their waits do not count.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs ROUTINE until its first wait. OWNER may be nullptr.
    RoutineHandle Start(Routine routine, Behaviour* owner);
    void Stop(RoutineHandle handle);
    void StopAllOf(const Behaviour* owner);
    void StopAll();
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const;

    // Resumes the routines whose wait is over: in the routine step (ENDOFFRAME false) or at the
    // end of the frame (true).
    void ResumeDue(bool endOfFrame);

    // Called from co_await: the running routine now waits for WAIT.
    void SuspendCurrent(Wait wait);
    // Called from co_await of a Routine: starts CHILD under the running routine; true when the
    // parent must wait for it, false when it already ended.
    bool AwaitChild(Routine child);

private:
    struct Entry {
        std::uint32_t generation = 1;
        bool live = false;
        bool running = false;
        bool stopRequested = false;
        Routine::Handle coroutine;
        Ref<Behaviour> owner;
        bool owned = false;
        Wait wait;
        double waitUntil = 0.0;
        std::int64_t waitFrame = 0;
        bool waitBeganAtEndOfFrame = false;
        RoutineHandle child;   // the routine this one is awaiting as its own part
        RoutineHandle waiter;  // the routine awaiting this one
    };

    std::uint32_t Allocate();
    Entry* Find(RoutineHandle handle);
    const Entry* Find(RoutineHandle handle) const;
    RoutineHandle HandleOf(std::uint32_t index) const;
    void Resume(std::uint32_t index);
    void Finish(std::uint32_t index);
    bool IsDue(const Entry& entry, bool endOfFrame) const;
    // True while the game is paused and the entry's owner (or, owned by nobody, the root) holds.
    bool IsHeld(const Entry& entry) const;
    // One held frame: the wait keeps the time it has left.
    void HoldWait(Entry& entry) const;

    const Time& time;
    std::deque<Entry> entries;
    std::vector<std::uint32_t> freeEntries;
    std::vector<std::uint32_t> runningStack;
    bool inEndOfFramePass = false;
};

}  // namespace dv
