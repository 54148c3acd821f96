#pragma once

namespace dv {

// Which way a Filled image grows as its fillAmount rises.
enum class FillMethod {
    Horizontal,  // from the left edge rightwards (health and progress bars)
    Vertical,    // from the bottom edge upwards
    Radial,      // clockwise from twelve o'clock around the centre (cooldown rings)
};

}  // namespace dv
