#pragma once

#include "engine/core/Color.h"
#include "engine/core/MathTypes.h"

namespace dv {

template <class T>
class FieldTable;

// A sky painted as a vertical gradient: TOP straight up, HORIZON level, BOTTOM straight down.
// The blend follows the sine of the view elevation raised to EXPONENT (below 1 widens the top
// and bottom colours, above 1 widens the horizon band).
struct Skybox {
    Color top{0.25f, 0.45f, 0.85f, 1.0f};
    Color horizon{0.95f, 0.80f, 0.60f, 1.0f};
    Color bottom{0.55f, 0.42f, 0.30f, 1.0f};
    float exponent = 0.6f;

    // The sky colour seen along world DIRECTION (need not be unit length).
    Color Evaluate(const Vector3& direction) const;

    // Fields scene data may set: top, horizon, bottom, exponent.
    static void Describe(FieldTable<Skybox>& f);
};

}  // namespace dv
