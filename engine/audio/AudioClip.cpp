/*
 * Holds mono sound data as either float or 16-bit samples and answers questions about its length
 * and level. Both factories go through the private constructor, which repairs the sample rate,
 * then move the samples into the vector that matches the format; the other vector stays empty.
 * Frames and SampleAt choose by format, so Length and Peak work alike for both.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace dv {

namespace {
constexpr float kPcm16Scale = 32768.0f;

// A rate of 0 would make every length infinite; bad content gets a usable default.
int CheckedRate(int rate, const std::string& name) {
    if (rate > 0) return rate;
    spdlog::warn("audio clip '{}': sample rate {} is not positive, using 44100", name, rate);
    return 44100;
}
}  // namespace

// The member name is declared before sampleRate, so it is already filled when CheckedRate logs it;
// clipName has been moved from by then.
AudioClip::AudioClip(std::string clipName, SampleFormat sampleFormat, int rate)
    : name(std::move(clipName)), format(sampleFormat), sampleRate(CheckedRate(rate, name)) {}

AudioClip AudioClip::FromFloat(std::string name, std::vector<float> samples, int sampleRate) {
    AudioClip clip(std::move(name), SampleFormat::Float32, sampleRate);
    // NaN has to be caught before the clamp, which would let it through.
    for (float& sample : samples)
        sample = std::isfinite(sample) ? std::clamp(sample, -1.0f, 1.0f) : 0.0f;
    clip.floatSamples = std::move(samples);
    return clip;
}

AudioClip AudioClip::FromPcm16(std::string name, std::vector<std::int16_t> samples,
                               int sampleRate) {
    AudioClip clip(std::move(name), SampleFormat::Pcm16, sampleRate);
    clip.pcm16Samples = std::move(samples);
    return clip;
}

std::size_t AudioClip::Frames() const {
    return format == SampleFormat::Float32 ? floatSamples.size() : pcm16Samples.size();
}

float AudioClip::Length() const {
    return static_cast<float>(static_cast<double>(Frames()) / sampleRate);
}

float AudioClip::SampleAt(std::size_t index) const {
    if (index >= Frames()) return 0.0f;
    if (format == SampleFormat::Float32) return floatSamples[index];
    // -32768 becomes exactly -1, and 32767 just under 1.
    return static_cast<float>(pcm16Samples[index]) / kPcm16Scale;
}

float AudioClip::Peak() const {
    float peak = 0.0f;
    for (std::size_t i = 0; i < Frames(); ++i) peak = std::max(peak, std::abs(SampleAt(i)));
    return peak;
}

}  // namespace dv
