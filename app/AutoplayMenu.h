#pragma once

namespace dv::app {

// What the built-in player sees of the main menu.
struct AutoplayMenu {
    // The main menu is the scene in play and its play button can be pressed.
    static bool Reached();
};

}  // namespace dv::app
