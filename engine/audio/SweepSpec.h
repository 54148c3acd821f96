#pragma once

#include "engine/audio/Envelope.h"
#include "engine/audio/Waveform.h"

namespace dv {

// A tone gliding from one pitch to another (exponentially, so it sounds even): a knife whoosh,
// a power-up rise, a falling shell.
struct SweepSpec {
    Waveform waveform = Waveform::Sine;
    float startFrequency = 880.0f;  // Hz
    float endFrequency = 220.0f;    // Hz
    float duration = 0.3f;          // seconds
    float amplitude = 0.5f;         // peak 0..1
    Envelope envelope;
};

}  // namespace dv
