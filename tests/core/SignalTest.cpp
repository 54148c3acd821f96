/*
 * Checks that a Signal calls its listeners in the order they were added, passes them the arguments
 * of Invoke, and stays consistent when a listener edits the list or throws during the call. Tests
 * record calls in a vector or a counter and compare it after each Invoke.
 */
#include "engine/core/Signal.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "tests/support/LogCapture.h"

namespace dv {
namespace {

TEST(SignalTest, CallsListenersInOrderUntilRemoved) {
    Signal<int> changed;
    std::vector<int> heard;
    const auto first = changed.AddListener([&](int v) { heard.push_back(v); });
    changed.AddListener([&](int v) { heard.push_back(v * 10); });
    changed.Invoke(2);
    EXPECT_EQ(heard, (std::vector<int>{2, 20}));

    changed.RemoveListener(first);
    changed.Invoke(3);
    EXPECT_EQ(heard, (std::vector<int>{2, 20, 30}));

    changed.RemoveAllListeners();
    changed.Invoke(4);
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(changed.ListenerCount(), 0u);
}

TEST(SignalTest, ListenersMayChangeTheListWhileCalled) {
    Signal<> clicked;
    std::vector<char> heard;
    // Captured by reference because the id is known only after the first listener exists; by the
    // time of Invoke it holds the id of the listener for b.
    Signal<>::ListenerId second = 0;
    clicked.AddListener([&] {
        heard.push_back('a');
        clicked.RemoveListener(second);
        clicked.AddListener([&] { heard.push_back('c'); });
    });
    second = clicked.AddListener([&] { heard.push_back('b'); });
    clicked.Invoke();
    EXPECT_EQ(heard, (std::vector<char>{'a'})) << "removed before its turn; added for next time";
    heard.clear();
    // The c added by the first call runs now, while the one added during this call waits for the
    // next.
    clicked.Invoke();
    EXPECT_EQ(heard, (std::vector<char>{'a', 'c'}));
}

TEST(SignalTest, AFailingListenerIsLoggedAndTheOthersStillRun) {
    test::LogCapture log;
    Signal<> clicked;
    int calls = 0;
    // Added before the counting listener, so a count of 1 shows that the call went on past the
    // exception.
    clicked.AddListener([] { throw std::runtime_error("menu is gone"); });
    clicked.AddListener([&] { ++calls; });
    EXPECT_NO_THROW(clicked.Invoke());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains("menu is gone"));
}

}  // namespace
}  // namespace dv
