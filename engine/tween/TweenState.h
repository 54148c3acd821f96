#pragma once

namespace dv {

// Where a tween or sequence is in its life. Completed and Killed are final.
enum class TweenState {
    Playing,    // waiting out its delay or running
    Completed,  // reached its end (or was completed on request); OnComplete ran
    Killed,     // stopped early: killed, its sequence was killed, or its target was destroyed
};

}  // namespace dv
