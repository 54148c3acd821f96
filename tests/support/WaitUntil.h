#pragma once

#include <chrono>
#include <functional>

namespace dv::test {

// Waits for CONDITION, which other threads make true, checking every millisecond and running
// no frames (so nothing queued for the main thread runs meanwhile); false after LIMIT of wall
// time.
bool WaitUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds limit = std::chrono::seconds(10));

}  // namespace dv::test
