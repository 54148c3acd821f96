#pragma once

#include <string>

namespace dv {

// Whether this machine can show a window at all.
class Display {
public:
    // True when SDL's video starts with a driver that shows windows (x11, wayland, kmsdrm...),
    // not the offscreen or dummy stand-ins. Leaves SDL's video as it found it.
    static bool Available();
    // The driver Available() would use, e.g. "x11"; empty when none starts.
    static std::string DriverName();
    // Whether SDL video DRIVER ("x11", "offscreen"...) puts windows on a screen.
    static bool ShowsWindows(const std::string& driver);
};

}  // namespace dv
