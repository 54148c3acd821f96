#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace dv {

// One background thread running posted tasks in order, so slow work (network, file writes)
// stays off the main loop. The destructor finishes what is queued, then joins.
class WorkerThread {
public:
    WorkerThread();
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Thread-safe; TASK runs on the worker after everything posted before it.
    void Post(std::function<void()> task);
    // Forgets tasks that have not started yet; the running one finishes.
    void DiscardPending();

private:
    void Run();

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> tasks;
    bool stopping = false;
    std::thread thread;  // last: starts once everything above exists
};

}  // namespace dv
