#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/SampleFormat.h"

namespace dv {

// A mono sound made in code: 16-bit or float samples at a sample rate. Immutable once made;
// sources share clips through std::shared_ptr<const AudioClip>.
class AudioClip {
public:
    // Float samples in -1..1 (values outside are clipped) at SAMPLERATE Hz (44100 typical).
    static AudioClip FromFloat(std::string name, std::vector<float> samples, int sampleRate);
    // 16-bit samples at SAMPLERATE Hz.
    static AudioClip FromPcm16(std::string name, std::vector<std::int16_t> samples, int sampleRate);

    const std::string& Name() const { return name; }
    SampleFormat Format() const { return format; }
    int SampleRate() const { return sampleRate; }
    // Number of samples (one channel).
    std::size_t Frames() const;
    // Seconds at pitch 1.
    float Length() const;
    // Sample INDEX as a float in -1..1; 0 outside the clip.
    float SampleAt(std::size_t index) const;
    // Largest absolute sample, 0..1.
    float Peak() const;
    const std::vector<float>& FloatSamples() const { return floatSamples; }
    const std::vector<std::int16_t>& Pcm16Samples() const { return pcm16Samples; }

private:
    AudioClip(std::string clipName, SampleFormat sampleFormat, int rate);

    std::string name;
    SampleFormat format;
    int sampleRate;
    std::vector<float> floatSamples;
    std::vector<std::int16_t> pcm16Samples;
};

}  // namespace dv
