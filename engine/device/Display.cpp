#include "engine/device/Display.h"

#include <SDL.h>

#include <array>
#include <string_view>

namespace dv {

std::string Display::DriverName() {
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
