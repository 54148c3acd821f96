#pragma once

#include <cstdint>

namespace dv {

// A generational id: the slot of a live object and the generation it was given. A slot is reused
// after its object dies, under a new generation, so an old id never names the new object.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live object

    bool operator==(const ObjectId&) const = default;
};

}  // namespace dv
