#pragma once

#include <optional>
#include <string>
#include <vector>

namespace dv {
class GameWindow;
}

namespace dv::test {

// Real input for window tests, made by xdotool(1) on the X server DISPLAY names: the server
// delivers the events to the window as it delivers a person's, through SDL's own X client.
class Xdotool {
public:
    // True when the xdotool program is installed (it can be run at all).
    static bool Installed();
    // Waits until WINDOW is mapped, then gives it the keyboard focus as a window manager
    // would and waits until the server has moved it there; false when xdotool failed.
    static bool MapAndFocus(const GameWindow& window);
    // Moves the pointer to (X, Y), screen units from WINDOW's top-left corner, waits until it
    // is there and clicks the left button; false when xdotool failed.
    static bool ClickAt(const GameWindow& window, int x, int y);

private:
    // Runs xdotool with ARGS and waits; its exit code, or nullopt when it cannot be run.
    static std::optional<int> Run(const std::vector<std::string>& args);
    // WINDOW's X window id in decimal, as xdotool takes it; empty when SDL does not say.
    static std::string XWindowId(const GameWindow& window);
};

}  // namespace dv::test
