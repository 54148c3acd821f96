/*
 * Keeps one program-wide vibration switch, loaded from the saved profile by Initialize and checked
 * by Vibrate before it drives the rumble.
 */
#include "game/frontend/HapticsController.h"

#include <spdlog/spdlog.h>

#include "engine/device/Rumble.h"
#include "game/profile/Controller.h"

namespace QX {

namespace {
// The haptics library's durations are in hundredths: Vibrate(10) lasts 0.1 s.
constexpr float kMillisecondsPerSecond = 100.0f;
constexpr float kAmplitude = 1.0f;
}  // namespace

void HapticsController::Initialize() {
    if (!Controller::Instance) {
        spdlog::debug("Haptics: no profile store, vibration stays {}", isVibration ? "on" : "off");
        return;
    }
    // Only a saved 1 turns vibration on; other values turn it off.
    isVibration = Controller::Instance->GetHaptics() == 1;
}

void HapticsController::Vibrate(float milliseconds) {
    if (!isVibration) return;
    const float seconds = milliseconds / kMillisecondsPerSecond;
    // A failed rumble is merely logged, so callers need not check for a device.
    if (!dv::Rumble::Play(kAmplitude, seconds)) {
        spdlog::debug("Haptics: vibration of {} s (no game controller to rumble)", seconds);
    }
}

}  // namespace QX
