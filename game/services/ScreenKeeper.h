#pragma once

namespace QX {

// The device display as the game sees it: the profile store keeps it from dimming or sleeping
// for the whole run.
class ScreenKeeper {
public:
    virtual ~ScreenKeeper() = default;

    // Sets the display's sleep time-out to "never".
    virtual void KeepAwake() = 0;
};

}  // namespace QX
