#pragma once

namespace dv {

// Where frame times come from: the wall clock in a window, a fixed step when headless.
class Clock {
public:
    virtual ~Clock() = default;
    // Real seconds since the previous frame (the first call: since the clock was made).
    virtual double NextFrameDelta() = 0;
};

}  // namespace dv
