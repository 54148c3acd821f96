/*
 * Computes pitch from key 69: 12 keys up doubles 440 to 880 Hz.
 */
#include "engine/audio/Note.h"

#include <cmath>

namespace dv {

float Note::Frequency(int key) {
    if (key < 0) return 0.0f;
    return static_cast<float>(440.0 * std::pow(2.0, (key - 69) / 12.0));
}

}  // namespace dv
