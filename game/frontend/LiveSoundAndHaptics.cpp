/*
 * Passes changed settings straight on to the live sound and vibration code and stores nothing
 * itself, so a volume set while no SoundController exists is dropped, not kept for later.
 */
#include "game/frontend/LiveSoundAndHaptics.h"

#include <spdlog/spdlog.h>

#include "game/frontend/HapticsController.h"
#include "game/frontend/SoundController.h"

namespace QX {

void LiveSoundAndHaptics::SetMusicVolume(float volume) {
    if (!SoundController::Instance) {
        spdlog::debug("Settings: no SoundController for the music volume");
        return;
    }
    SoundController::Instance->SetMusicVoluem(volume);
}

void LiveSoundAndHaptics::SetEffectsVolume(float volume) {
    if (!SoundController::Instance) {
        spdlog::debug("Settings: no SoundController for the effects volume");
        return;
    }
    SoundController::Instance->SetClickVolume(volume);
}

void LiveSoundAndHaptics::SetVibration(bool enabled) {
    // Only flips the switch: later Vibrate calls obey it.
    HapticsController::isVibration = enabled;
}

}  // namespace QX
