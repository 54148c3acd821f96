#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/animation/AnimatorController.h"

namespace dv {

// Reads the animator format of README.md. A bad file gives nullptr and one ERROR line naming the
// file and the item: "content/animators/Soldier.json: state 'Walk', event 2: missing 'method'".
class AnimatorControllerReader {
public:
    // Reads PATH; the controller is named after the file's stem ("Soldier").
    static std::unique_ptr<AnimatorController> Load(const std::filesystem::path& path,
                                                    std::string& error);
    // Reads DATA as the controller NAME; SOURCE starts the error message (the file's path).
    static std::unique_ptr<AnimatorController> Parse(const nlohmann::json& data,
                                                     const std::string& name,
                                                     const std::string& source, std::string& error);
};

}  // namespace dv
