/*
 * Makes the values a routine can co_await, each with its kind and just the fields that kind needs;
 * suspending passes the value to the current engine's routines.
 */
#include "engine/core/Wait.h"

#include <utility>

#include "engine/core/Engine.h"

namespace dv {

void Wait::await_suspend(std::coroutine_handle<>) {
    // The coroutine handle is not passed on: SuspendCurrent has to know which routine is running.
    Engine::Current().Routines().SuspendCurrent(std::move(*this));
}

Wait WaitForSeconds(float seconds) {
    return {Wait::Kind::GameSeconds, seconds, {}, {}};
}

Wait WaitForSecondsRealtime(float seconds) {
    return {Wait::Kind::RealSeconds, seconds, {}, {}};
}

Wait NextFrame() {
    return {Wait::Kind::NextFrame, 0.0, {}, {}};
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0.0, {}, {}};
}

Wait WaitUntil(std::function<bool()> condition) {
    return {Wait::Kind::Until, 0.0, std::move(condition), {}};
}

Wait WaitForRoutine(RoutineHandle routine) {
    return {Wait::Kind::Routine, 0.0, {}, routine};
}

}  // namespace dv
