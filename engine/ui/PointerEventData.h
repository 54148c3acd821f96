#pragma once

#include "engine/core/MathTypes.h"

namespace dv {

// What the EventSystem tells a widget about one pointer. Screen pixels, origin bottom-left.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position{0.0f};
    // Movement since the previous call to the same widget for this press.
    Vector2 delta{0.0f};
    // Where the press began.
    Vector2 pressPosition{0.0f};
};

}  // namespace dv
