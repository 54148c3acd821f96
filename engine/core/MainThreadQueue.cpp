/*
 * Passes tasks between threads through one process-wide list, guarded by one mutex.
 */
#include "engine/core/MainThreadQueue.h"

namespace dv {

std::mutex& MainThreadQueue::Mutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<std::function<void()>>& MainThreadQueue::Tasks() {
    static std::vector<std::function<void()>> tasks;
    return tasks;
}

void MainThreadQueue::Post(std::function<void()> task) {
    std::lock_guard lock(Mutex());
    Tasks().push_back(std::move(task));
}

std::size_t MainThreadQueue::RunPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(Mutex());
        // Taking the whole list lets tasks run without the lock, so a task may Post; that work
        // waits for the next RunPending.
        batch.swap(Tasks());
    }
    for (auto& task : batch) task();
    return batch.size();
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(Mutex());
    Tasks().clear();
}

}  // namespace dv
