#pragma once

#include <string>

namespace dv {

// A signal at TIME seconds of a timeline: calls METHOD on the track's target object.
struct TimelineMarker {
    float time = 0.0f;
    std::string method;
};

}  // namespace dv
