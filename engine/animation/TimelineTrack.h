#pragma once

#include <string>
#include <vector>

#include "engine/animation/ActivationClip.h"
#include "engine/animation/PoseCurve.h"
#include "engine/animation/TimelineMarker.h"
#include "engine/animation/TimelineTrackType.h"

namespace dv {

// One track of a timeline. Its target is the director's binding of NAME when there is one,
// else the object at TARGET below the director's object ("." is the director's own object).
struct TimelineTrack {
    std::string name;
    TimelineTrackType type = TimelineTrackType::Transform;
    std::string target;
    PoseCurve position;  // keys in seconds; no keys: position left alone
    PoseCurve rotation;  // Euler degrees
    std::vector<ActivationClip> clips;
    std::vector<TimelineMarker> markers;  // sorted by time
};

}  // namespace dv
