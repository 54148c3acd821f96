#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/NoiseSpec.h"
#include "engine/audio/SweepSpec.h"
#include "engine/audio/ToneSpec.h"
#include "engine/audio/TuneSpec.h"
#include "engine/audio/Waveform.h"

namespace dv {

// Makes the game's short sounds and music in code, so it ships no audio files. Every clip is
// float mono at SAMPLERATE Hz; its length is the shape's duration rounded to whole samples.
class ClipSynth {
public:
    static constexpr int kSampleRate = 44100;

    // A tone of SHAPE's waveform, frequency and envelope.
    static AudioClip Tone(std::string name, const ToneSpec& shape, int sampleRate = kSampleRate);
    // A tone gliding from SHAPE's start frequency to its end frequency.
    static AudioClip Sweep(std::string name, const SweepSpec& shape, int sampleRate = kSampleRate);
    // A burst of (optionally smoothed) noise, normalised to SHAPE's amplitude.
    static AudioClip Noise(std::string name, const NoiseSpec& shape, int sampleRate = kSampleRate);
    // One pass of SHAPE's notes; seconds = total beats × 60 / tempo.
    static AudioClip Tune(std::string name, const TuneSpec& shape, int sampleRate = kSampleRate);

    // One cycle of WAVEFORM at PHASE 0..1, in -1..1.
    static float Wave(Waveform waveform, double phase);
};

}  // namespace dv
