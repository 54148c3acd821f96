#pragma once

#include "engine/core/MathTypes.h"
#include "engine/input/TouchPhase.h"

namespace dv {

// One finger (or the mouse, pointer 0) on the current frame. Positions in screen pixels, origin
// bottom-left.
struct Touch {
    int fingerId = 0;
    Vector2 position{0.0f};
    // Movement since the previous frame (since the press on the frame it began), pixels.
    Vector2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Ended;
};

}  // namespace dv
