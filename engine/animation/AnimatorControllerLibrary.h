#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimatorController.h"

namespace dv {

// The animator controllers of one folder (content/animators), each read from NAME.json once and
// kept, a failure included. Animators hold plain pointers: the library outlives the engine.
class AnimatorControllerLibrary {
public:
    explicit AnimatorControllerLibrary(std::filesystem::path folder);

    // The controller NAME ("Soldier"); nullptr with ERROR when its file is missing or bad.
    const AnimatorController* Get(std::string_view name, std::string& error);
    // The same for game code: logs the error and returns nullptr.
    const AnimatorController* Find(std::string_view name);
    // Adds a controller built in code under its own name, replacing any of that name.
    const AnimatorController* Add(std::unique_ptr<AnimatorController> controller);

    const std::filesystem::path& Folder() const { return folder; }

private:
    struct Entry {
        std::unique_ptr<AnimatorController> controller;
        std::string error;
    };

    std::filesystem::path folder;
    std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace dv
