/*
 * Tries the default sound card once, at construction, and routes calls to either the OpenAL mixer
 * or a silent device. Both objects exist either way.
 */
#include "engine/audio/OpenAlDevice.h"

#include <atomic>

#include "engine/audio/AudioBackendLog.h"
#include "engine/core/Log.h"

namespace dv {

namespace {
ALCdevice* OpenDefault() {
    AudioBackendLog::Quiet();
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device != nullptr) return device;
    // Tests and headless runs build many engines; one line is enough to explain the silence.
    static std::atomic<bool> told{false};
    // The exchange returns the previous value, so just one caller logs the warning, even with
    // several threads.
    if (!told.exchange(true)) {
        spdlog::warn(
            "OpenAL: no audio device opened (no sound card?); playing silently. "
            "Set ALSOFT_DRIVERS=null to use OpenAL's own null output");
    } else {
        spdlog::debug("OpenAL: no audio device opened; playing silently");
    }
    return nullptr;
}
}  // namespace

OpenAlDevice::OpenAlDevice()
    : mixer(std::make_unique<OpenAlMixer>(OpenDefault(), nullptr)),
      fallback(std::make_unique<NullDevice>()) {}

std::string OpenAlDevice::Name() const {
    return IsFallback() ? "OpenAL Soft (no device: null)" : "OpenAL Soft";
}

// A device whose context failed also counts as closed. The mixer's context is set only in its
// constructor, so the choice never changes and handles stay with the device that issued them.
AudioDevice& OpenAlDevice::Active() const {
    if (mixer->IsOpen()) return *mixer;
    return *fallback;
}

}  // namespace dv
