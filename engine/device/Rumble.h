#pragma once

namespace dv {

// Rumble on a connected game controller: the desktop's stand-in for a phone's vibrator.
class Rumble {
public:
    // Rumbles the first connected game controller at STRENGTH 0..1 for SECONDS (0.1 typical);
    // false when no controller is connected or it cannot rumble.
    static bool Play(float strength, float seconds);
};

}  // namespace dv
