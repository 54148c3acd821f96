#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSynth.h"
#include "engine/audio/LoopbackDevice.h"
#include "engine/audio/NullDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace dv::test {

enum class DeviceKind { Loopback, Null };

inline std::unique_ptr<AudioDevice> MakeDevice(DeviceKind kind) {
    if (kind == DeviceKind::Loopback) return std::make_unique<LoopbackDevice>();
    return std::make_unique<NullDevice>();
}

inline std::string DeviceName(const ::testing::TestParamInfo<DeviceKind>& info) {
    return info.param == DeviceKind::Loopback ? "Loopback" : "Null";
}

// Root mean square of SAMPLES; 0 for none.
inline float Rms(const std::vector<float>& samples) {
    if (samples.empty()) return 0.0f;
    double sum = 0.0;
    for (float sample : samples) sum += static_cast<double>(sample) * sample;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

// The real engine loop with an AudioSystem on DEVICE. Clips are 48 kHz like the loopback
// output, and tones hold whole cycles per clip, so loops join seamlessly.
class AudioFixture {
public:
    explicit AudioFixture(DeviceKind kind)
        : audio(engine.AddSystem<AudioSystem>(MakeDevice(kind))) {}

    // A flat 480 Hz sine (no fade) of SECONDS at AMPLITUDE.
    static std::shared_ptr<const AudioClip> Hum(float seconds, float amplitude = 0.25f) {
        ToneSpec shape;
        shape.frequency = 480.0f;
        shape.duration = seconds;
        shape.amplitude = amplitude;
        shape.envelope = {0.0f, 0.0f, 1.0f, 0.0f};
        return std::make_shared<const AudioClip>(ClipSynth::Tone("Hum", shape, 48000));
    }

    // A source for CLIP, its fields set before its object wakes, so playOnAwake sees them.
    AudioSource* MakeSource(std::shared_ptr<const AudioClip> clip, bool playOnAwake = true,
                            bool loop = false) {
        GameObject* object = GameObject::Create("Speaker");
        object->SetActive(false);
        AudioSource* source = object->AddComponent<AudioSource>();
        source->SetClip(std::move(clip));
        source->playOnAwake = playOnAwake;
        source->loop = loop;
        object->SetActive(true);
        return source;
    }

    // Frames run until SOURCE stops playing (at most LIMIT).
    int FramesUntilSilent(const AudioSource& source, int limit = 600) {
        int frames = 0;
        while (source.IsPlaying() && frames < limit) {
            engine.Tick();
            ++frames;
        }
        return frames;
    }

    Engine engine;
    AudioSystem& audio;
};

}  // namespace dv::test
