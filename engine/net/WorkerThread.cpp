/*
 * Runs posted tasks one at a time on a single thread, through a deque that the mutex guards and
 * the condition variable announces. The destructor only raises a flag and joins; the loop leaves
 * once that flag is set and the deque is empty.
 */
#include "engine/net/WorkerThread.h"

#include <spdlog/spdlog.h>

#include <exception>

namespace dv {

WorkerThread::WorkerThread() : thread([this] { Run(); }) {}

WorkerThread::~WorkerThread() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    thread.join();
}

void WorkerThread::Post(std::function<void()> task) {
    {
        std::lock_guard lock(mutex);
        tasks.push_back(std::move(task));
    }
    wake.notify_one();
}

void WorkerThread::DiscardPending() {
    std::lock_guard lock(mutex);
    tasks.clear();
}

void WorkerThread::Run() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !tasks.empty(); });
            if (tasks.empty()) return;
            // The task is moved out and run without the lock, so it may itself call Post.
            task = std::move(tasks.front());
            tasks.pop_front();
        }
        // An escaping exception would end the process from a thread nobody watches.
        try {
            task();
        } catch (const std::exception& e) {
            spdlog::error("Background task failed: {}", e.what());
        }
    }
}

}  // namespace dv
