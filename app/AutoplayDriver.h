#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "app/ScreenHand.h"

namespace dv {
class Engine;
}

namespace dv::app {

// Runs the frames of the built-in player's game and presses the screen's controls for it, with
// a person's moment to read what came up before each press.
class AutoplayDriver {
public:
    explicit AutoplayDriver(Engine& running);

    // Runs HOOK after every frame (a window shows the frame and takes its events there).
    void AfterEachFrame(std::function<void()> hook) { afterFrame = std::move(hook); }

    void Frame();
    // Runs frames until DONE holds or SECONDS of frames have run; true when DONE held. Frames
    // under a full-screen advert do not count.
    bool FramesUntil(const std::function<bool()>& done, float seconds);
    void Wait(float seconds);
    // Waits until the control at PATH can be pressed (at most SECONDS), reads for a moment and
    // presses it; false when it never could be pressed.
    bool PressWhenShown(std::string_view path, float seconds = 5.0f);
    // Presses PATH after the reading moment when it can be pressed now; false otherwise.
    bool PressIfShown(std::string_view path);
    // Whether a full-screen advert covers the game now.
    static bool AdvertShowing();
    // Whether the game was asked to quit (a closed window).
    bool Stopped() const;

    Engine& GetEngine() { return engine; }
    ScreenHand& Hand() { return hand; }

    static constexpr int kFramesPerSecond = 60;
    // A third of a second to read what came up before a press.
    static constexpr float kReadSeconds = 0.35f;

private:
    Engine& engine;
    ScreenHand hand;
    std::function<void()> afterFrame;
};

}  // namespace dv::app
