#include "app/AutoplayDriver.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace dv::app {

AutoplayDriver::AutoplayDriver(Engine& running)
    : engine(running), hand(*running.GetSystem<Input>()) {}

void AutoplayDriver::Frame() {
    engine.Tick();
    if (afterFrame) afterFrame();
}

bool AutoplayDriver::FramesUntil(const std::function<bool()>& done, float seconds) {
    const int frames = static_cast<int>(seconds * kFramesPerSecond);
    for (int frame = 0; frame < frames && !Stopped(); ++frame) {
        if (done()) return true;
        Frame();
    }
    return done();
}

void AutoplayDriver::Wait(float seconds) {
    FramesUntil([] { return false; }, seconds);
}

bool AutoplayDriver::PressWhenShown(std::string_view path, float seconds) {
    if (!FramesUntil([path] { return ScreenHand::CanPress(path); }, seconds)) {
        spdlog::warn("Autoplay: '{}' could not be pressed within {} s", path, seconds);
        return false;
    }
    return PressIfShown(path);
}

bool AutoplayDriver::PressIfShown(std::string_view path) {
    if (!ScreenHand::CanPress(path)) return false;
    Wait(kReadSeconds);
    // What was read may have gone meanwhile (a pop-up closed, a panel moved on).
    if (!hand.Press(path)) return false;
    Frame();
    return true;
}

bool AutoplayDriver::Stopped() const {
    return engine.IsQuitRequested();
}

}  // namespace dv::app
