/*
 * Samples a keyed curve by linear interpolation. Sample needs the keys sorted by time, as it finds
 * the segment by binary search.
 */
#include "engine/animation/PoseCurve.h"

#include <algorithm>

namespace dv {

Vector3 PoseCurve::Sample(float time) const {
    if (keys.empty()) return Vector3(0.0f);
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The early returns guarantee a key on both sides here. Between keys at 1 and 3, time 1.5
    // gives weight 0.25.
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const PoseKey& key) { return t < key.time; });
    const PoseKey& next = *after;
    const PoseKey& previous = *(after - 1);
    const float span = next.time - previous.time;
    const float weight = span > 0.0f ? (time - previous.time) / span : 1.0f;
    return previous.value + (next.value - previous.value) * weight;
}

}  // namespace dv
