#pragma once

namespace dv {

// The shape of a tween's progress over its duration. OutQuad is every tween's default. Each
// family is listed In, Out, InOut, in the order Ease.cpp's table of curves follows.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Eased progress for T in 0..1 (clamped): exactly 0 at 0 and 1 at 1; Back and Elastic
// overshoot in between (about -0.1..1.1).
float EaseValue(Ease ease, float t);

}  // namespace dv
