/*
 * Posts work from worker threads and from inside running work, and checks that Engine::Tick runs
 * it on the ticking thread, with work posted during a Tick left for the next one.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/MainThreadQueue.h"

namespace dv {
namespace {

TEST(MainThreadQueue, WorkPostedFromWorkersRunsOnTheMainThreadAtTheNextFrame) {
    Engine engine;
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> ranOn;
    std::vector<std::thread> workers;
    for (int i = 0; i < 4; ++i) {
        workers.emplace_back(
            [&] { MainThreadQueue::Post([&] { ranOn.push_back(std::this_thread::get_id()); }); });
    }
    // Joining puts all four posts before the emptiness check, and ranOn is then touched by this
    // thread alone.
    for (auto& worker : workers) worker.join();
    EXPECT_TRUE(ranOn.empty());
    engine.Tick();
    ASSERT_EQ(ranOn.size(), 4u);
    for (auto id : ranOn) EXPECT_EQ(id, mainThread);
}

TEST(MainThreadQueue, WorkPostedWhileRunningWaitsForTheFollowingFrame) {
    Engine engine;
    int runs = 0;
    MainThreadQueue::Post([&] {
        ++runs;
        MainThreadQueue::Post([&] { ++runs; });
    });
    engine.Tick();
    EXPECT_EQ(runs, 1);
    engine.Tick();
    EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace dv
