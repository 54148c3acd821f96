#pragma once

#include <cstdint>

namespace dv {

// Names one started routine; stays safe to use (and to stop) after the routine ended.
struct RoutineHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0: no routine

    bool IsValid() const { return generation != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace dv
