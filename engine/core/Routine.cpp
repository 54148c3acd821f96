/*
 * Manages ownership of a coroutine frame: a Routine destroys the frame it holds unless a move or
 * Release emptied it first.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace dv {

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        // Runs inside the coroutine's own catch, so an exception is current; rethrowing it sorts
        // it by type.
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& error) {
        spdlog::error("A routine ended with an error: {}", error.what());
    } catch (...) {
        spdlog::error("A routine ended with an unknown error");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

bool Routine::Awaiter::await_suspend(std::coroutine_handle<>) {
    // False resumes the parent at once.
    return Engine::Current().Routines().AwaitChild(Routine(std::exchange(child, {})));
}

}  // namespace dv
