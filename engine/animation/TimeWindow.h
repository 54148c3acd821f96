#pragma once

namespace dv {

// The span of time one advance covered, for firing events and markers once per pass. Windows
// of consecutive advances share their ends, shifted by a small tolerance so that a time reached
// by summing 1/60 s frames (0.49999997 for 0.5) still falls in the frame that reaches it.
struct TimeWindow {
    static constexpr double kTolerance = 1e-6;

    double from = 0.0;
    double to = 0.0;
    bool includesStart = false;  // the first advance after entering at FROM

    bool Contains(double time) const {
        const bool afterStart =
            includesStart ? time >= from - kTolerance : time >= from + kTolerance;
        return afterStart && time < to + kTolerance;
    }
};

}  // namespace dv
