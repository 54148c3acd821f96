#pragma once

#include <chrono>
#include <functional>

#include "engine/core/Engine.h"

namespace dv::test {

// Runs ENGINE's frames until DONE is true or LIMIT of wall time has passed (work from other
// threads takes real time even when frames do not); answers DONE's last value.
bool TickUntil(Engine& engine, const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(10));

}  // namespace dv::test
