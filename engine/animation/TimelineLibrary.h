#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/TimelineAsset.h"

namespace dv {

// The timelines of one folder (content/timelines), each read from NAME.json once and kept, a
// failure included. Directors hold plain pointers: the library outlives the engine.
class TimelineLibrary {
public:
    explicit TimelineLibrary(std::filesystem::path folder);

    // The timeline NAME ("Intro"); nullptr with ERROR when its file is missing or bad.
    const TimelineAsset* Get(std::string_view name, std::string& error);
    // The same for game code: logs the error and returns nullptr.
    const TimelineAsset* Find(std::string_view name);

private:
    struct Entry {
        std::unique_ptr<TimelineAsset> timeline;
        std::string error;
    };

    std::filesystem::path folder;
    std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace dv
