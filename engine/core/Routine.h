#pragma once

#include <coroutine>
#include <utility>

namespace dv {

// The return type of a routine: a C++20 coroutine that the engine resumes as its waits end.
//   Routine Blink() { co_await WaitForSeconds(0.5f); ... }
//   StartRoutine(Blink());
// Awaiting a Routine runs it as part of the awaiting one and resumes when it ends.
class Routine {
public:
    struct promise_type {
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        // A routine that throws ends there; the error is logged.
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to its new owner (the scheduler).
    Handle Release() { return std::exchange(handle, {}); }

    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(std::coroutine_handle<> parent);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() && { return Awaiter{Release()}; }

private:
    explicit Routine(Handle h) : handle(h) {}
    Handle handle;
};

}  // namespace dv
