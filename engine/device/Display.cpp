#include "engine/device/Display.h"

#include <SDL.h>

#include <array>
#include <cstdlib>
#include <string_view>

namespace dv {

namespace {
bool IsAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

// Wayland cannot be reached without XDG_RUNTIME_DIR (unless WAYLAND_DISPLAY names its socket
// by full path), and trying it anyway makes libwayland print an error line on every start: SDL
// tries the other drivers only. An SDL_VIDEODRIVER in the environment still decides.
void LeaveOutUnreachableWayland() {
    if (IsAbsolute(std::getenv("WAYLAND_DISPLAY")) || IsAbsolute(std::getenv("XDG_RUNTIME_DIR")))
        return;
    std::string others;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string_view driver = SDL_GetVideoDriver(i);
        if (driver == "wayland") continue;
        if (!others.empty()) others += ',';
        others += driver;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, others.c_str());
}
}  // namespace

std::string Display::DriverName() {
    LeaveOutUnreachableWayland();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {};
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string name = driver != nullptr ? driver : "";
    // Counted by SDL: this only undoes our own start.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return name;
}

bool Display::ShowsWindows(const std::string& driver) {
    // SDL falls back to these when nothing else starts: their windows are never seen.
    constexpr std::array<std::string_view, 3> kHeadlessDrivers{"offscreen", "dummy", "evdev"};
    for (std::string_view headless : kHeadlessDrivers) {
        if (driver == headless) return false;
    }
    return !driver.empty();
}

bool Display::Available() {
    return ShowsWindows(DriverName());
}

}  // namespace dv
