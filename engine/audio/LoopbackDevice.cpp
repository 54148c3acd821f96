/*
 * Renders an OpenAL mix into memory on request. The constructor opens a loopback device, hands it
 * to the OpenAlMixer base, and looks up the render function only if the context came up. Advance
 * turns elapsed time into whole frames, has Render mix them, and appends the result to the
 * captured samples. When nothing opened, the same path yields zeros, so the sample counts stay
 * right.
 */
#include "engine/audio/LoopbackDevice.h"

#include <AL/alext.h>

#include <array>
#include <cmath>

#include "engine/core/Log.h"

namespace dv {

namespace {
// The cast is unchecked, so Function must match the signature of the named entry point. An unknown
// name gives nullptr, which callers test.
template <class Function>
Function Lookup(const char* name) {
    // The loopback entry points are an extension: reached by name, not linked.
    return reinterpret_cast<Function>(alcGetProcAddress(nullptr, name));
}

int ClampChannels(int count) {
    return count == 2 ? 2 : 1;
}

// Both failures return nullptr, which the OpenAlMixer constructor accepts as a closed mixer.
ALCdevice* OpenLoopback() {
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) {
        spdlog::warn("OpenAL: ALC_SOFT_loopback is missing; the loopback device is silent");
        return nullptr;
    }
    auto open = Lookup<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT");
    ALCdevice* device = open != nullptr ? open(nullptr) : nullptr;
    if (device == nullptr) spdlog::warn("OpenAL: the loopback device did not open");
    return device;
}

// Float output without the limiter, so what is rendered is the plain sum of the voices.
std::array<ALCint, 11> LoopbackAttributes(int sampleRate, int channels) {
    // Key and value pairs closed by the final 0. A loopback context needs the channel layout,
    // sample type and frequency stated, because there is no hardware to take them from.
    return {ALC_FORMAT_CHANNELS_SOFT,
            channels == 2 ? ALC_STEREO_SOFT : ALC_MONO_SOFT,
            ALC_FORMAT_TYPE_SOFT,
            ALC_FLOAT_SOFT,
            ALC_FREQUENCY,
            sampleRate,
            ALC_OUTPUT_LIMITER_SOFT,
            ALC_FALSE,
            ALC_HRTF_SOFT,
            ALC_FALSE,
            0};
}
}  // namespace

// The base is built before the members, so rate and channelCount are corrected separately for
// each. The temporary attribute array lives until the base constructor returns.
LoopbackDevice::LoopbackDevice(int rate, int channelCount)
    : OpenAlMixer(OpenLoopback(),
                  LoopbackAttributes(rate > 0 ? rate : 48000, ClampChannels(channelCount)).data()),
      sampleRate(rate > 0 ? rate : 48000),
      channels(ClampChannels(channelCount)) {
    if (IsOpen()) render = Lookup<RenderFunction>("alcRenderSamplesSOFT");
}

std::vector<float> LoopbackDevice::Render(int frames) {
    std::vector<float> out(static_cast<std::size_t>(std::max(frames, 0) * channels), 0.0f);
    if (render != nullptr && frames > 0 && Use()) render(Device(), out.data(), frames);
    return out;
}

void LoopbackDevice::Advance(float seconds) {
    // At 44100 Hz, 1/64 s is 689.0625 frames: 689 are rendered now and 0.0625 is carried over, so
    // rounding does not drift over many calls.
    pendingFrames += static_cast<double>(std::max(seconds, 0.0f)) * sampleRate;
    const double whole = std::floor(pendingFrames);
    pendingFrames -= whole;
    const std::vector<float> out = Render(static_cast<int>(whole));
    captured.insert(captured.end(), out.begin(), out.end());
    const auto limit = static_cast<std::size_t>(std::max(maxCapturedSeconds, 0.0f) *
                                                static_cast<float>(sampleRate * channels));
    // Dropping in halves keeps the cost of trimming small however long the run.
    if (captured.size() > 2 * limit + 1) {
        captured.erase(captured.begin(), captured.end() - static_cast<std::ptrdiff_t>(limit));
    }
}

}  // namespace dv
