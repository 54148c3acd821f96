#pragma once

namespace dv::app {

class AutoplayDriver;

// The built-in player's hand on the panels of a won level: "not now" to the rate-us prompt, the
// reward dial's video or "no thanks" as the run chose, and the gun progression's claim when its
// bar is full, else its way on; each pressed once, on screen, until the menu is back.
class AutoplayPanels {
public:
    explicit AutoplayPanels(AutoplayDriver& running) : driver(running) {}

    // Presses through the panels of the won level; true once the menu is back.
    bool LeaveWonLevel(bool takeDial);
    // The last won level's progression offered its special weapon (its bar was full).
    bool GunOffered() const { return gunOffered; }

private:
    AutoplayDriver& driver;
    bool gunOffered = false;
};

}  // namespace dv::app
