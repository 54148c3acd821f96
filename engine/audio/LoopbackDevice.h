#pragma once

#include <vector>

#include "engine/audio/OpenAlMixer.h"

namespace dv {

// OpenAL Soft mixing into memory instead of a sound card (ALC_SOFT_loopback): each Advance
// renders exactly that many seconds of float output and keeps it, so tests hear what the game
// plays, frame by frame, on a machine without audio hardware.
class LoopbackDevice : public OpenAlMixer {
public:
    // SAMPLERATE Hz (48000 divides into 1/60 s frames), CHANNELS 1 (mono) or 2 (stereo).
    explicit LoopbackDevice(int sampleRate = 48000, int channels = 1);

    std::string Name() const override { return "loopback"; }
    // Renders SECONDS of output into the captured samples.
    void Advance(float seconds) override;
    // Mixes FRAMES frames (CHANNELS samples each, interleaved) of output now and returns them.
    std::vector<float> Render(int frames);

    int SampleRate() const { return sampleRate; }
    int Channels() const { return channels; }
    // Samples rendered by Advance since the last ClearCaptured (at most maxCapturedSeconds).
    const std::vector<float>& Captured() const { return captured; }
    void ClearCaptured() { captured.clear(); }
    // Older captured output is dropped past this many seconds, so long headless runs stay small.
    float maxCapturedSeconds = 60.0f;

private:
    using RenderFunction = void (*)(ALCdevice*, ALCvoid*, ALCsizei);

    int sampleRate;
    int channels;
    RenderFunction render = nullptr;
    double pendingFrames = 0.0;  // fraction of a frame owed by earlier Advance calls
    std::vector<float> captured;
};

}  // namespace dv
