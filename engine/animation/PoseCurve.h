#pragma once

#include <string>
#include <vector>

#include "engine/animation/PoseKey.h"
#include "engine/animation/PoseProperty.h"

namespace dv {

// Keys of one local transform value of a named child ("Body/ArmR"; "." is the object itself),
// interpolated linearly and held before the first and after the last key.
struct PoseCurve {
    std::string path;
    PoseProperty property = PoseProperty::Position;
    std::vector<PoseKey> keys;  // sorted by time

    // The value at TIME; the first key's before it, the last key's after it.
    Vector3 Sample(float time) const;
};

}  // namespace dv
