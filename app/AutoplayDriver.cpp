#include "app/AutoplayDriver.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "platform/ads/LocalAdNetwork.h"

namespace dv::app {

namespace {
// An advert that nobody closes (ads.autoClose off) stops being waited for after this long.
constexpr float kAdvertSecondsAtMost = 120.0f;
}  // namespace

AutoplayDriver::AutoplayDriver(Engine& running)
    : engine(running), hand(*running.GetSystem<Input>()) {}

void AutoplayDriver::Frame() {
    engine.Tick();
    if (afterFrame) afterFrame();
}

bool AutoplayDriver::FramesUntil(const std::function<bool()>& done, float seconds) {
    const int frames = static_cast<int>(seconds * kFramesPerSecond);
    const int advertFramesAtMost = static_cast<int>(kAdvertSecondsAtMost * kFramesPerSecond);
    int advertFrames = 0;
    for (int frame = 0; frame < frames && !Stopped();) {
        if (done()) return true;
        Frame();
        // A full-screen advert's length is not the game's: the player waits it out.
        if (AdvertShowing() && advertFrames < advertFramesAtMost) {
            ++advertFrames;
        } else {
            ++frame;
        }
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

bool AutoplayDriver::AdvertShowing() {
    return platform::LocalAdNetwork::AnyFullScreenOpen();
}

bool AutoplayDriver::Stopped() const {
    return engine.IsQuitRequested();
}

}  // namespace dv::app
