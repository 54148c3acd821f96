#pragma once

#include <stdexcept>

namespace dv {

// A fault in an animator or timeline file. Thrown only inside the readers of this folder, which
// turn it into their one-line error; it never leaves the engine.
class AnimationDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace dv
