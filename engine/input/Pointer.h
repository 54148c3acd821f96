#pragma once

#include "engine/core/MathTypes.h"

namespace dv {

// What Input knows of one pointer (mouse or finger) on the current frame. Positions in screen
// pixels, origin bottom-left.
struct Pointer {
    int id = 0;
    Vector2 position{0.0f};
    // Where the pointer was when the frame began, or where it went down if that was this frame.
    Vector2 frameStart{0.0f};
    bool held = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    // Pressed and released within one frame: its touch shows Began now and Ended next frame.
    bool touchEndsNextFrame = false;
    bool touchEndsThisFrame = false;
    // Rises with every press, so touches list in the order the fingers went down.
    long long pressSequence = 0;

    Vector2 Delta() const { return position - frameStart; }
};

}  // namespace dv
