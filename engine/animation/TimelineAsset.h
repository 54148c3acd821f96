#pragma once

#include <string>
#include <vector>

#include "engine/animation/TimelineTrack.h"

namespace dv {

// A cut scene or set piece: tracks over DURATION seconds, read from content/timelines/NAME.json
// (see README.md) or built in code.
struct TimelineAsset {
    std::string name;
    float duration = 0.0f;
    std::vector<TimelineTrack> tracks;
};

}  // namespace dv
