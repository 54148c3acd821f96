#pragma once

namespace QX {

// The five tuning switches of the game, read at the moment of use. Remote configuration
// overwrites them at start; they are never saved.
struct GlobalConstant {
    GlobalConstant() = delete;

    // The values a run starts with; remote configuration registers the same as its defaults.
    static constexpr int kReviewAfterLevel = 4;
    static constexpr int kInterAdAfterLevel = 0;
    static constexpr int kStartingWeapon = 0;
    static constexpr bool kIsAppOpen = true;
    static constexpr bool kIsMuzzlePartticleOn = true;

    // The rate-us prompt is offered after every this-many levels.
    static inline int reviewAfterLevel = kReviewAfterLevel;
    // Level-end interstitials start from this level index.
    static inline int interAdAfterLevel = kInterAdAfterLevel;
    // Weapon index a new player carries.
    static inline int startingWeapon = kStartingWeapon;
    // App-open adverts allowed.
    static inline bool isAppOpen = kIsAppOpen;
    // Muzzle flash shown at each shot.
    static inline bool isMuzzlePartticleOn = kIsMuzzlePartticleOn;

    // Puts back the values a run starts with (a new session in the same process).
    static void RestoreDefaults();
};

}  // namespace QX
