#pragma once

namespace dv {
class Input;
}

namespace dv::app {

// The built-in player's hand on the panels of a won level: it says "not now" to the rate-us
// prompt, "no thanks" to the reward dial and to the gun progression, each by a tap in the
// middle of the button once it shows and a person's moment to read it has passed.
class AutoplayPanels {
public:
    // Queues this frame's tap on INPUT, if one is due.
    void BeforeFrame(Input& input);
    // A new level: nothing seen yet.
    void Reset() { shownFrames = 0; }
    // Taps made since the last Reset.
    int Taps() const { return taps; }

private:
    int shownFrames = 0;  // how long the button about to be tapped has shown
    int taps = 0;
};

}  // namespace dv::app
