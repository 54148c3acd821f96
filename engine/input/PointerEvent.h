#pragma once

#include "engine/core/MathTypes.h"

namespace dv {

// One raw pointer event as the window, the autoplay bot or a test fed it to Input.
struct PointerEvent {
    enum class Kind { Down, Move, Up };

    Kind kind = Kind::Move;
    // Screen pixels, origin bottom-left.
    Vector2 position{0.0f};
    int pointerId = 0;
};

}  // namespace dv
