#pragma once

#include <coroutine>
#include <functional>

#include "engine/core/RoutineHandle.h"

namespace dv {

// What a routine waits for at a co_await. Made by the functions below.
struct Wait {
    enum class Kind { NextFrame, GameSeconds, RealSeconds, EndOfFrame, Until, Routine };

    Kind kind = Kind::NextFrame;
    double seconds = 0.0;
    std::function<bool()> condition;
    RoutineHandle routine;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> suspended);
    void await_resume() const noexcept {}
};

// Resumes once SECONDS of game time have passed (stalls while the time scale is 0).
Wait WaitForSeconds(float seconds);
// Resumes once SECONDS of real time have passed, whatever the time scale.
Wait WaitForSecondsRealtime(float seconds);
// Resumes in the next frame, after Update.
Wait NextFrame();
// Resumes at the end of this frame, after rendering.
Wait EndOfFrame();
// Resumes in the first later frame in which CONDITION holds.
Wait WaitUntil(std::function<bool()> condition);
// Resumes when ROUTINE has ended (finished or stopped).
Wait WaitForRoutine(RoutineHandle routine);

}  // namespace dv
