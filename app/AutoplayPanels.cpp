/*
 * Leaves a won level by pressing through its panels until the main menu is back. The check handed
 * to the driver does the pressing itself, at most one button at a time, and remembers what it
 * pressed.
 */
#include "app/AutoplayPanels.h"

#include <algorithm>
#include <array>
#include <set>
#include <string_view>

#include "app/AutoplayDriver.h"
#include "app/AutoplayMenu.h"
#include "app/ScreenHand.h"

namespace dv::app {

namespace {
constexpr float kPanelsSeconds = 60.0f;
}  // namespace

bool AutoplayPanels::LeaveWonLevel(bool takeDial) {
    const std::array<std::string_view, 5> order = {
        "WinPanel/RateUsPopUp/NotNowButton",
        takeDial ? "WinPanel/WatchAdButton" : "WinPanel/NoThanksButton",
        "ProgressionPanel/ClaimButton",
        "ProgressionPanel/ContinueButton",
        "ProgressionPanel/NoThanksButton",
    };
    std::set<std::string_view> pressed;
    gunOffered = false;
    // The panel's two ways on end the same: one press of the progression is enough.
    const auto progressionPressed = [&pressed] {
        return std::any_of(pressed.begin(), pressed.end(), [](std::string_view path) {
            return path.starts_with("ProgressionPanel/");
        });
    };
    // A press inside this check runs frames of its own, which do not count toward kPanelsSeconds.
    return driver.FramesUntil(
        [&] {
            if (AutoplayMenu::Reached()) return true;
            // Noted before a press can take the button away, and kept from then on.
            gunOffered = gunOffered || ScreenHand::Shown("ProgressionPanel/ClaimButton");
            for (const std::string_view path : order) {
                if (pressed.contains(path) || !ScreenHand::CanPress(path)) continue;
                if (path.starts_with("ProgressionPanel/") && progressionPressed()) continue;
                if (driver.PressIfShown(path)) pressed.insert(path);
                // The attempt ran frames, so the next check starts again from the top.
                break;
            }
            return AutoplayMenu::Reached();
        },
        kPanelsSeconds);
}

}  // namespace dv::app
