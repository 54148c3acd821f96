#pragma once

namespace QX {

// The vibration switch and its one operation.
class HapticsController {
public:
    static inline bool isVibration = true;

    // isVibration = (saved haptics == 1).
    static void Initialize();
    // A constant vibration of MILLISECONDS / 100 seconds when allowed.
    static void Vibrate(float milliseconds);
    static bool isAndroid() { return true; }
};

}  // namespace QX
