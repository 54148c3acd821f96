/*
 * Copies each compile-time default over its mutable switch, discarding whatever was written there
 * during the run.
 */
#include "game/profile/GlobalConstant.h"

namespace QX {

void GlobalConstant::RestoreDefaults() {
    reviewAfterLevel = kReviewAfterLevel;
    interAdAfterLevel = kInterAdAfterLevel;
    startingWeapon = kStartingWeapon;
    isAppOpen = kIsAppOpen;
    isMuzzlePartticleOn = kIsMuzzlePartticleOn;
}

}  // namespace QX
