#pragma once

#include "engine/audio/Envelope.h"
#include "engine/audio/Waveform.h"

namespace dv {

// A steady tone: a beep, a coin, a menu click.
struct ToneSpec {
    Waveform waveform = Waveform::Sine;
    float frequency = 440.0f;  // Hz
    float duration = 0.2f;     // seconds
    float amplitude = 0.5f;    // peak 0..1
    Envelope envelope;
};

}  // namespace dv
