/*
 * Computes mono clips from formulas: steady tones, exponential sweeps, smoothed noise and
 * sequences of notes. Tone, Sweep and Tune size a float buffer and let WriteTone fill it,
 * differing in the frequency function they pass; Noise fills and scales its own buffer. The
 * results go through AudioClip::FromFloat, which limits them to -1..1. No state is kept between
 * calls and the noise generator is seeded from its spec, so repeating a call gives the same
 * samples.
 */
#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "engine/core/Log.h"

namespace dv {

namespace {
std::size_t FrameCount(float seconds, int sampleRate) {
    // The negated test also turns NaN into 0 frames. Half a second at 44100 Hz gives 22050.
    if (!(seconds > 0.0f)) return 0;
    return static_cast<std::size_t>(std::lround(static_cast<double>(seconds) * sampleRate));
}

float Amplitude(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Writes FRAMES samples of WAVEFORM into OUT from OFFSET, the frequency at each sample given by
// FREQUENCYAT(fraction 0..1), shaped by ENVELOPE. The phase is accumulated, so a changing
// frequency glides instead of jumping.
template <class FrequencyAt>
void WriteTone(std::vector<float>& out, std::size_t offset, std::size_t frames, int sampleRate,
               Waveform waveform, float amplitude, const Envelope& envelope,
               FrequencyAt frequencyAt) {
    // OUT must already hold OFFSET + FRAMES samples. Time counts from the start of this tone, not
    // of OUT, so each note of a tune gets its own full envelope.
    const double rate = sampleRate;
    const auto duration = static_cast<float>(static_cast<double>(frames) / rate);
    double phase = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        const auto time = static_cast<float>(static_cast<double>(i) / rate);
        const float level = envelope.LevelAt(time, duration);
        out[offset + i] = amplitude * level * ClipSynth::Wave(waveform, phase);
        // Dividing by frames - 1 makes the last fraction exactly 1: five frames give 0, 0.25, 0.5,
        // 0.75 and 1. A single frame would divide by zero.
        const double fraction =
            frames > 1 ? static_cast<double>(i) / static_cast<double>(frames - 1) : 0.0;
        // Phase is counted in cycles, so 441 Hz at 44100 Hz adds 0.01 per sample. Dropping whole
        // cycles keeps it small, so precision does not fade over a long tone.
        phase += frequencyAt(fraction) / rate;
        phase -= std::floor(phase);
    }
}
}  // namespace

float ClipSynth::Wave(Waveform waveform, double phase) {
    // Using floor keeps the result non-negative: a phase of -0.25 becomes 0.75.
    const double p = phase - std::floor(phase);
    switch (waveform) {
        case Waveform::Sine:
            return static_cast<float>(std::sin(2.0 * std::numbers::pi * p));
        case Waveform::Square:
            return p < 0.5 ? 1.0f : -1.0f;
        case Waveform::Triangle:
            // Starts at 0 like the sine, so a tone begins without a step.
            return static_cast<float>(p < 0.25   ? 4.0 * p
                                      : p < 0.75 ? 2.0 - 4.0 * p
                                                 : 4.0 * p - 4.0);
        case Waveform::Saw:
            // The saw starts at 0 too, rises towards 1, jumps to -1 at half a cycle and climbs
            // back: p = 0.25 gives 0.5, p = 0.75 gives -0.5.
            return static_cast<float>(p < 0.5 ? 2.0 * p : 2.0 * p - 2.0);
    }
    return 0.0f;
}

AudioClip ClipSynth::Tone(std::string name, const ToneSpec& shape, int sampleRate) {
    std::vector<float> samples(FrameCount(shape.duration, sampleRate));
    const double frequency = std::max(shape.frequency, 0.0f);
    WriteTone(samples, 0, samples.size(), sampleRate, shape.waveform, Amplitude(shape.amplitude),
              shape.envelope, [frequency](double) { return frequency; });
    return AudioClip::FromFloat(std::move(name), std::move(samples), sampleRate);
}

AudioClip ClipSynth::Sweep(std::string name, const SweepSpec& shape, int sampleRate) {
    std::vector<float> samples(FrameCount(shape.duration, sampleRate));
    // An exponential glide needs positive ends; 1 Hz is below anything audible.
    const double start = std::max(shape.startFrequency, 1.0f);
    const double end = std::max(shape.endFrequency, 1.0f);
    // Equal steps in time multiply the frequency by equal ratios: halfway from 200 to 800 Hz it is
    // 200 * 4^0.5 = 400 Hz, not 500.
    WriteTone(samples, 0, samples.size(), sampleRate, shape.waveform, Amplitude(shape.amplitude),
              shape.envelope,
              [start, end](double fraction) { return start * std::pow(end / start, fraction); });
    return AudioClip::FromFloat(std::move(name), std::move(samples), sampleRate);
}

AudioClip ClipSynth::Noise(std::string name, const NoiseSpec& shape, int sampleRate) {
    std::vector<float> samples(FrameCount(shape.duration, sampleRate));
    // Seed 0 gives the same noise as seed 1.
    std::minstd_rand random(shape.seed == 0 ? 1u : shape.seed);
    std::uniform_real_distribution<float> white(-1.0f, 1.0f);
    // At 1 the filter would ignore its input and stay at 0.
    const float smoothing = std::clamp(shape.smoothing, 0.0f, 0.99f);
    float filtered = 0.0f;
    float peak = 0.0f;
    for (float& sample : samples) {
        // A one-pole low-pass: with smoothing 0 the white noise passes unchanged; with 0.9, an
        // input of 1 after silence gives 0.1.
        filtered = smoothing * filtered + (1.0f - smoothing) * white(random);
        sample = filtered;
        peak = std::max(peak, std::abs(filtered));
    }
    // Smoothing lowers the level a lot; normalising keeps the amplitude meaning the peak.
    const float gain = peak > 0.0f ? Amplitude(shape.amplitude) / peak : 0.0f;
    const auto duration = static_cast<float>(static_cast<double>(samples.size()) / sampleRate);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto time = static_cast<float>(static_cast<double>(i) / sampleRate);
        // The peak was measured before the envelope, so the amplitude is the level before shaping.
        samples[i] *= gain * shape.envelope.LevelAt(time, duration);
    }
    return AudioClip::FromFloat(std::move(name), std::move(samples), sampleRate);
}

AudioClip ClipSynth::Tune(std::string name, const TuneSpec& shape, int sampleRate) {
    if (!(shape.tempo > 0.0f)) {
        spdlog::warn("tune '{}': tempo {} is not positive; the clip is empty", name, shape.tempo);
        return AudioClip::FromFloat(std::move(name), {}, sampleRate);
    }
    const double secondsPerBeat = 60.0 / shape.tempo;
    std::vector<std::size_t> starts;
    double beat = 0.0;
    for (const Note& note : shape.notes) {
        // Starts are rounded from the running beat total, not summed from rounded lengths, so
        // errors do not build up. At tempo 120 and 44100 Hz, notes of 1 and 2 beats start at 0 and
        // 22050, and the tune ends at 66150.
        starts.push_back(static_cast<std::size_t>(std::lround(beat * secondsPerBeat * sampleRate)));
        beat += std::max(note.beats, 0.0f);
    }
    const auto total = static_cast<std::size_t>(std::lround(beat * secondsPerBeat * sampleRate));
    std::vector<float> samples(total, 0.0f);
    for (std::size_t i = 0; i < shape.notes.size(); ++i) {
        // A note lasts until the next one starts, so rounding leaves no gap or overlap.
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : total;
        const double frequency = Note::Frequency(shape.notes[i].key);
        // A skipped note leaves the buffer's zeros in place, so a key without a positive frequency
        // acts as a rest that still takes its beats.
        if (frequency <= 0.0 || end <= starts[i]) continue;
        WriteTone(samples, starts[i], end - starts[i], sampleRate, shape.waveform,
                  Amplitude(shape.amplitude), shape.envelope,
                  [frequency](double) { return frequency; });
    }
    return AudioClip::FromFloat(std::move(name), std::move(samples), sampleRate);
}

}  // namespace dv
