/*
 * Starts routines on a host behaviour, runs a set number of frames and compares a log of stamped
 * events with the expected one. StartRoutine runs a routine at once up to its first wait, so
 * events logged before any frame carry the stamp @0. Later stamps show the frame in which a wait
 * ended, at 1/60 s per frame. The second half covers stopping: by handle, through the owner, from
 * within, or by way of an awaiting routine. The tests declare each Trace before the Engine, so it
 * outlives any routine frame the engine still holds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"

namespace dv {
namespace {

// Counts how many frame-stamped events a routine reached, and whether its frame was freed.
struct Trace {
    // Entries are in the order they happened, mostly as "what@frame" from Stamp, so one comparison
    // checks both order and timing.
    std::vector<std::string> events;
    bool frameFreed = false;
};

// Sets FREED when the routine's frame is destroyed, finished or stopped.
struct FrameGuard {
    bool& freed;
    ~FrameGuard() { freed = true; }
};

class Host : public Behaviour {};

Host* MakeHost(const char* name = "Host") {
    return GameObject::Create(name)->AddComponent<Host>();
}

std::string Stamp(const char* what) {
    return std::string(what) + "@" + std::to_string(Time::FrameCount());
}

// The guard is a local of the routine, so it lives in the routine's frame and its destructor runs
// whether the routine finishes or is destroyed in mid-wait. The trace is held by reference and
// must outlive the routine.
Routine WaitThenMark(Wait wait, Trace& trace) {
    FrameGuard guard{trace.frameFreed};
    trace.events.push_back(Stamp("begin"));
    co_await std::move(wait);
    trace.events.push_back(Stamp("end"));
}

struct WaitCase {
    const char* name;
    // A factory instead of a Wait: the table is built before any test runs, while the wait itself
    // is made inside the test and moved into the routine.
    std::function<Wait()> wait;
    float timeScale;
    int frames;
    // A list without an "end" entry means the routine must still be waiting after the given number
    // of frames.
    std::vector<std::string> expected;
};

void PrintTo(const WaitCase& c, std::ostream* out) {
    *out << c.name;
}

// Routines start in frame 1's Update of a host; each frame is exactly 1/60 s.
const WaitCase kWaitCases[] = {
    {"GameSecondsResumeOnTheFrameTheTimeIsReached",
     [] { return WaitForSeconds(1.0f); },
     1.0f,
     70,
     {"begin@0", "end@60"}},
    {"GameSecondsStallAtTimeScaleZero",
     [] { return WaitForSeconds(1.0f); },
     0.0f,
     300,
     {"begin@0"}},
    {"GameSecondsStretchUnderSlowMotion",
     [] { return WaitForSeconds(0.5f); },
     0.5f,
     70,
     {"begin@0", "end@60"}},
    {"RealSecondsIgnoreTimeScaleZero",
     [] { return WaitForSecondsRealtime(1.0f); },
     0.0f,
     70,
     {"begin@0", "end@60"}},
    {"ZeroSecondsStillWaitsOneFrame",
     [] { return WaitForSeconds(0.0f); },
     1.0f,
     5,
     {"begin@0", "end@1"}},
    {"NextFrameResumesInTheFollowingFrame",
     [] { return NextFrame(); },
     0.0f,
     5,
     {"begin@0", "end@1"}},
    {"EndOfFrameResumesAtTheFirstEndOfFrame",
     [] { return EndOfFrame(); },
     1.0f,
     5,
     {"begin@0", "end@1"}},
};

class RoutineWaits : public ::testing::TestWithParam<WaitCase> {};

TEST_P(RoutineWaits, ResumeWhenTheirWaitIsOver) {
    Trace trace;
    Engine engine;
    // Set before the routine starts, so the whole wait runs at the case's speed: 0.5 s at half
    // speed lasts 60 frames, the same as one second at full speed.
    Time::SetTimeScale(GetParam().timeScale);
    MakeHost()->StartRoutine(WaitThenMark(GetParam().wait(), trace));
    engine.RunFrames(GetParam().frames);
    EXPECT_EQ(trace.events, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoutineWaits, ::testing::ValuesIn(kWaitCases),
                         [](const auto& param) { return std::string(param.param.name); });

// Starts a routine waiting for the end of frame from its Update in frame 3.
class EndOfFrameStarter : public Behaviour {
public:
    explicit EndOfFrameStarter(Trace& sink) : trace(sink) {}

protected:
    void Update() override {
        if (Time::FrameCount() == 3) StartRoutine(WaitThenMark(EndOfFrame(), trace));
    }
    void LateUpdate() override {
        // Marks LateUpdate in the same log, so the test can see that "end@3" comes after it and
        // not merely in the same frame.
        if (Time::FrameCount() == 3) trace.events.push_back(Stamp("late"));
    }

private:
    Trace& trace;
};

TEST(Routine, EndOfFrameStartedInUpdateResumesAfterLateUpdateOfThatFrame) {
    Trace trace;
    Engine engine;
    GameObject::Create("S")->AddComponent<EndOfFrameStarter>(trace);
    engine.RunFrames(5);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"begin@3", "late@3", "end@3"}));
}

TEST(Routine, WaitUntilChecksEachLaterFrame) {
    Trace trace;
    Engine engine;
    int counter = 0;
    // The condition is true on its third call. With one check per frame from frame 1 on, that is
    // frame 3; a check made already at the start would give end@2.
    MakeHost()->StartRoutine(WaitThenMark(WaitUntil([&] { return ++counter == 3; }), trace));
    engine.RunFrames(10);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"begin@0", "end@3"}));
}

Routine Inner(Trace& trace) {
    trace.events.push_back(Stamp("inner-begin"));
    co_await WaitForSeconds(0.5f);
    trace.events.push_back(Stamp("inner-end"));
}

// Each Inner waits 0.5 s, or 30 frames. Outer goes on in the very frame Inner ends and starts the
// second one there, so the ends fall on frames 30 and 60 with no frame lost between them.
Routine Outer(Trace& trace) {
    trace.events.push_back(Stamp("outer-begin"));
    co_await Inner(trace);
    trace.events.push_back(Stamp("outer-after-inner"));
    co_await Inner(trace);
    trace.events.push_back(Stamp("outer-end"));
}

TEST(Routine, AwaitingARoutineResumesWhenItEnds) {
    Trace trace;
    Engine engine;
    MakeHost()->StartRoutine(Outer(trace));
    engine.RunFrames(70);
    EXPECT_EQ(trace.events,
              (std::vector<std::string>{"outer-begin@0", "inner-begin@0", "inner-end@30",
                                        "outer-after-inner@30", "inner-begin@30", "inner-end@60",
                                        "outer-end@60"}));
}

Routine Immediate(Trace& trace) {
    trace.events.push_back("immediate");
    co_return;
}

Routine AwaitsImmediate(Trace& trace) {
    co_await Immediate(trace);
    trace.events.push_back("after");
}

TEST(Routine, AwaitingARoutineThatEndsAtOnceDoesNotSuspend) {
    Trace trace;
    Engine engine;
    MakeHost()->StartRoutine(AwaitsImmediate(trace));
    // No frame has run yet, so both events must have come from within StartRoutine.
    EXPECT_EQ(trace.events, (std::vector<std::string>{"immediate", "after"}));
}

// Waits on a routine that was started on its own and is known by its handle, unlike Outer, which
// awaits a routine it creates itself.
Routine AwaitsHandle(RoutineHandle other, Trace& trace) {
    co_await WaitForRoutine(other);
    trace.events.push_back(Stamp("other-ended"));
}

TEST(Routine, AwaitingAHandleResumesWhenThatRoutineIsStopped) {
    Trace trace;
    Trace waitedOn;
    Engine engine;
    Host* host = MakeHost();
    RoutineHandle longOne = host->StartRoutine(WaitThenMark(WaitForSeconds(100.0f), waitedOn));
    host->StartRoutine(AwaitsHandle(longOne, trace));
    engine.RunFrames(10);
    host->StopRoutine(longOne);
    // No frame runs after StopRoutine, so the waiter must be resumed by the stop itself, still in
    // frame 10. The 100 s wait could not have ended by then.
    EXPECT_EQ(trace.events, (std::vector<std::string>{"other-ended@10"}));
    EXPECT_TRUE(waitedOn.frameFreed);
}

struct StopCase {
    const char* name;
    std::function<void(Host&, RoutineHandle)> stop;
    // False marks the case where the routine must survive the action and finish on time.
    bool stops;
};

void PrintTo(const StopCase& c, std::ostream* out) {
    *out << c.name;
}

const StopCase kStopCases[] = {
    {"StopRoutineByHandle", [](Host& host, RoutineHandle h) { host.StopRoutine(h); }, true},
    {"StopAllRoutines", [](Host& host, RoutineHandle) { host.StopAllRoutines(); }, true},
    {"DestroyOwnerObject",
     [](Host& host, RoutineHandle) { Object::Destroy(&host.GetGameObject()); }, true},
    {"DestroyOwnerComponent", [](Host& host, RoutineHandle) { Object::Destroy(&host); }, true},
    {"DeactivateOwnerObject",
     [](Host& host, RoutineHandle) { host.GetGameObject().SetActive(false); }, true},
    {"DeactivateOwnersParent",
     [](Host& host, RoutineHandle) {
         // The new parent is active when the host moves under it, so it is the parent's
         // deactivation that stops the routine, though the host itself was not switched off.
         GameObject* parent = GameObject::Create("Parent");
         host.GetTransform().SetParent(&parent->GetTransform());
         parent->SetActive(false);
     },
     true},
    {"DisablingTheComponentOnlyKeepsItRunning",
     [](Host& host, RoutineHandle) { host.SetEnabled(false); }, false},
};

class RoutineStops : public ::testing::TestWithParam<StopCase> {};

TEST_P(RoutineStops, MidWaitEndsTheRoutineAndFreesItsFrame) {
    Trace trace;
    Engine engine;
    Host* host = MakeHost();
    RoutineHandle handle = host->StartRoutine(WaitThenMark(WaitForSeconds(0.5f), trace));
    engine.RunFrames(10);
    GetParam().stop(*host, handle);
    // The wait needs 30 frames and 50 run in all, so a routine that was not stopped would have
    // logged its end.
    engine.RunFrames(40);
    if (GetParam().stops) {
        EXPECT_EQ(trace.events, (std::vector<std::string>{"begin@0"}));
        EXPECT_TRUE(trace.frameFreed);
        EXPECT_FALSE(engine.Routines().IsRunning(handle));
    } else {
        EXPECT_EQ(trace.events, (std::vector<std::string>{"begin@0", "end@30"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RoutineStops, ::testing::ValuesIn(kStopCases),
                         [](const auto& param) { return std::string(param.param.name); });

Routine DeactivatesItsOwner(Host& host, Trace& trace) {
    FrameGuard guard{trace.frameFreed};
    co_await NextFrame();
    // The routine is executing here, so its frame cannot be freed yet. It runs on to the next
    // co_await and is ended there, which is why the last event is not reached.
    host.GetGameObject().SetActive(false);
    trace.events.push_back("still-running-until-next-wait");
    co_await NextFrame();
    trace.events.push_back("never");
}

TEST(Routine, StoppingItselfTakesEffectAtItsNextWait) {
    Trace trace;
    Engine engine;
    Host* host = MakeHost();
    host->StartRoutine(DeactivatesItsOwner(*host, trace));
    engine.RunFrames(5);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"still-running-until-next-wait"}));
    EXPECT_TRUE(trace.frameFreed);
    // A count of zero shows that the stopped routine has also left the engine's books, not just
    // gone silent.
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

TEST(Routine, StoppingAnOuterRoutineStopsTheOneItAwaits) {
    Trace trace;
    Engine engine;
    Host* host = MakeHost();
    RoutineHandle outer = host->StartRoutine(Outer(trace));
    // After five frames Outer is suspended on the first Inner. Stopping Outer must end Inner too,
    // or "inner-end@30" would appear in the 60 frames that follow.
    engine.RunFrames(5);
    host->StopRoutine(outer);
    engine.RunFrames(60);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"outer-begin@0", "inner-begin@0"}));
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

TEST(Routine, CannotStartOnAnInactiveObject) {
    Trace trace;
    Engine engine;
    Host* host = MakeHost();
    host->GetGameObject().SetActive(false);
    RoutineHandle handle = host->StartRoutine(WaitThenMark(NextFrame(), trace));
    EXPECT_FALSE(handle.IsValid());
    // Even "begin" is missing: the body is not entered at all, not even up to its first wait.
    EXPECT_TRUE(trace.events.empty());
}

TEST(Routine, StopWithAStaleHandleLeavesTheNewRoutineInTheSlotAlone) {
    Trace first;
    Trace second;
    Engine engine;
    Host* host = MakeHost();
    RoutineHandle old = host->StartRoutine(WaitThenMark(NextFrame(), first));
    // The wait for the next frame ends in the first of these frames, so the old handle now names a
    // finished routine and its slot may be given to the next one.
    engine.RunFrames(2);
    ASSERT_FALSE(engine.Routines().IsRunning(old));
    RoutineHandle fresh = host->StartRoutine(WaitThenMark(WaitForSeconds(1.0f), second));
    host->StopRoutine(old);
    EXPECT_TRUE(engine.Routines().IsRunning(fresh));
}

}  // namespace
}  // namespace dv
