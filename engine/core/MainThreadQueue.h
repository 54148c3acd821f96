#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace dv {

// Work posted from worker threads (network replies, service callbacks) to run on the main
// thread, at the start of the next frame. Game code never sees another thread.
class MainThreadQueue {
public:
    // Thread-safe; TASK runs on the main thread in a later frame.
    static void Post(std::function<void()> task);
    // Main thread: runs what was posted before this call; returns how many ran.
    static std::size_t RunPending();
    // Drops what is queued (an engine shutting down).
    static void Clear();

private:
    static std::mutex& Mutex();
    static std::vector<std::function<void()>>& Tasks();
};

}  // namespace dv
