#include "engine/device/Rumble.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace dv {

namespace {

// SDL's controller subsystem, started on the first rumble and closed when the process ends.
class ControllerPort {
public:
    ControllerPort() : started(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}
    ~ControllerPort() {
        if (controller != nullptr) SDL_GameControllerClose(controller);
        if (started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    ControllerPort(const ControllerPort&) = delete;
    ControllerPort& operator=(const ControllerPort&) = delete;

    // The open controller, reopening the first one attached after the last was unplugged.
    SDL_GameController* Connected() {
        if (!started) return nullptr;
        if (controller != nullptr && SDL_GameControllerGetAttached(controller) == SDL_TRUE) {
            return controller;
        }
        if (controller != nullptr) SDL_GameControllerClose(controller);
        controller = nullptr;
        // Headless runs pump no events: this is what notices a controller plugged in.
        SDL_GameControllerUpdate();
        for (int index = 0; index < SDL_NumJoysticks() && controller == nullptr; ++index) {
            if (SDL_IsGameController(index) == SDL_TRUE) controller = SDL_GameControllerOpen(index);
        }
        return controller;
    }

private:
    bool started;
    SDL_GameController* controller = nullptr;
};

}  // namespace

bool Rumble::Play(float strength, float seconds) {
    static ControllerPort port;
    SDL_GameController* controller = port.Connected();
    if (controller == nullptr) return false;
    const auto level = static_cast<Uint16>(std::lround(std::clamp(strength, 0.0f, 1.0f) * 0xFFFF));
    const auto milliseconds = static_cast<Uint32>(std::lround(std::max(seconds, 0.0f) * 1000.0f));
    return SDL_GameControllerRumble(controller, level, level, milliseconds) == 0;
}

}  // namespace dv
