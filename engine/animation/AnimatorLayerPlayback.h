#pragma once

namespace dv {

// Where one layer of an animator is: its state, how far it played, and a transition waiting
// for its duration to pass.
struct AnimatorLayerPlayback {
    int state = 0;
    double normalizedTime = 0.0;  // not wrapped: 2.5 is half way through the third loop
    // The next advance includes the start of its window, so an event exactly at the entry time
    // fires; later windows exclude it so no event fires twice.
    bool justEntered = true;
    int pendingState = -1;  // target of a transition in its duration, or -1
    double pendingSeconds = 0.0;
};

}  // namespace dv
