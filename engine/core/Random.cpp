/*
 * Draws all numbers from one shared generator, so results depend on the seed and on the order of
 * calls.
 */
#include "engine/core/Random.h"

namespace dv {

std::mt19937& Random::Engine() {
    static std::mt19937 generator(12345u);
    return generator;
}

void Random::InitState(std::uint32_t seed) {
    Engine().seed(seed);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // The distribution includes both ends, hence the - 1: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(Engine());
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // Drawn from the raw generator so the sequence does not depend on the library's
    // distribution code.
    const double unit = static_cast<double>(Engine()()) / static_cast<double>(std::mt19937::max());
    return static_cast<float>(min + (max - min) * unit);
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

Vector3 Random::InsideUnitSphere() {
    for (;;) {
        const Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        // Points outside the sphere are drawn again, which keeps the spread even; about 52% pass,
        // so the number of draws varies.
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        const Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace dv
