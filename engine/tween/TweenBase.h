#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenState.h"

namespace dv {

class Object;

// What tweens and sequences share: the settings of a handle, the state machine, the target whose
// destruction ends it, and the playhead in seconds (delay included).
class TweenBase {
public:
    // TARGET may be nullptr (a delayed call, a sequence); CREATEDFRAME is the engine's frame.
    TweenBase(Object* target, std::int64_t createdFrame);
    virtual ~TweenBase() = default;
    TweenBase(const TweenBase&) = delete;
    TweenBase& operator=(const TweenBase&) = delete;

    // Moves the playhead on by SECONDS of the tween's own clock (game or real time).
    virtual void Advance(double seconds) = 0;
    // Ends now: at its end value with OnComplete when COMPLETE, else where it is, silently.
    virtual void Stop(bool complete) = 0;
    // Marks it (and what it drives) as ended with STATE, without writing or calling anything.
    virtual void End(TweenState endState) { state = endState; }
    // Length of one loop in seconds, without the delay.
    virtual double LoopDuration() const = 0;

    TweenState State() const { return state; }
    bool IsPlaying() const { return state == TweenState::Playing; }
    std::int64_t CreatedFrame() const { return createdFrame; }
    // True when its target is OBJECT or a component of the game object OBJECT.
    bool Targets(const Object& object) const;
    // False once its target was destroyed; true when it has none.
    bool TargetAlive() const { return !hasTarget || static_cast<bool>(target); }
    // Ties it to TARGET (nullptr: to nothing) for KillAll and for ending with its destruction.
    void SetTarget(Object* newTarget);
    // True while the game is paused and its target holds; one with no target holds as well.
    bool IsHeldByPause() const;

    // Seconds from its start to the end of its last loop (delay included); endless loops count
    // once, for a sequence that holds it.
    double SpanInSequence() const;
    // True once something (a frame, a sequence) moved its playhead.
    bool HasBegun() const { return position > 0.0 || started; }

    // The owning sequence drives an owned tween; the manager leaves it alone.
    bool IsOwned() const { return owned; }
    void MarkOwned() { owned = true; }
    bool IsEndless() const { return loops < 0; }

    Ease ease = Ease::OutQuad;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    double delay = 0.0;
    bool realTime = false;
    std::function<void()> onComplete;

protected:
    // Completed, then OnComplete (once: the callback is moved out before it runs).
    void Finish();
    // End of the last loop after the delay; infinite for endless loops.
    double TotalDuration() const;

    TweenState state = TweenState::Playing;
    double position = 0.0;
    bool started = false;

private:
    Ref<Object> target;
    bool hasTarget = false;
    std::int64_t createdFrame = 0;
    bool owned = false;
};

// Runs CALLBACK, logging instead of letting an exception from game code unwind the tween loop.
void RunTweenCallback(const std::function<void()>& callback, std::string_view what);

}  // namespace dv
