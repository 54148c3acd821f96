#pragma once

#include <cstdint>
#include <random>

#include "engine/core/MathTypes.h"

namespace dv {

// The game's one random source. Seeded once (--seed) so that runs repeat.
class Random {
public:
    static void InitState(std::uint32_t seed);
    // An int in [MIN, MAXEXCLUSIVE); MIN when the range is empty.
    static int Range(int min, int maxExclusive);
    // A float in [MIN, MAX].
    static float Range(float min, float max);
    // A float in [0, 1].
    static float Value();
    static Vector3 InsideUnitSphere();
    static Vector2 InsideUnitCircle();

private:
    static std::mt19937& Engine();
};

}  // namespace dv
