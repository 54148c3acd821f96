#pragma once

namespace dv {

// What a timeline track does to its target object.
enum class TimelineTrackType {
    Transform,   // keyed local position and rotation
    Activation,  // the object is active during its clips, inactive outside them
    Signal,      // markers call a method by name on the object (SendMessage)
};

}  // namespace dv
