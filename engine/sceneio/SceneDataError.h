#pragma once

#include <stdexcept>
#include <string>

namespace dv {

// Bad scene or prefab data, thrown inside sceneio only: the builders catch it and hand the
// message to their caller, so it never reaches game code.
class SceneDataError : public std::runtime_error {
public:
    explicit SceneDataError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace dv
