#pragma once

namespace dv {

// The shape of one cycle of a synthesised tone.
enum class Waveform {
    Sine,
    Square,
    Triangle,
    Saw,
};

}  // namespace dv
