#pragma once

namespace dv {

// Where a touch is in its life on the current frame.
enum class TouchPhase {
    Began,       // the finger went down this frame
    Moved,       // held, and moved since the previous frame
    Stationary,  // held without moving
    Ended,       // lifted this frame
};

}  // namespace dv
