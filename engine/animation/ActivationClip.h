#pragma once

namespace dv {

// A span of a timeline, in seconds, during which an activation track's object is active.
struct ActivationClip {
    float start = 0.0f;
    float end = 0.0f;

    bool Contains(float time) const { return time >= start && time < end; }
};

}  // namespace dv
