#pragma once

#include <optional>

#include "app/AppOptions.h"

namespace dv::app {

// The game in a window: a wall clock, the GL renderer drawing into the window, the window's
// events fed to the engine before every frame, 60 frames a second.
class WindowedRun {
public:
    // True when a window can be opened on this machine.
    static bool DisplayAvailable();
    // Plays until the window closes (or FRAMES frames, when the options give them); the process
    // exit code, or nullopt when no window could be opened after all (the caller then plays
    // headless).
    static std::optional<int> Play(const AppOptions& options);
};

}  // namespace dv::app
