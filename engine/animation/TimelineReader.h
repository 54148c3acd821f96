#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/animation/TimelineAsset.h"

namespace dv {

// Reads the timeline format of README.md; nullptr and one ERROR line naming the file and the
// item ("content/timelines/Intro.json: track 'Camera', key 2: missing 't'") when it is bad.
class TimelineReader {
public:
    static std::unique_ptr<TimelineAsset> Load(const std::filesystem::path& path,
                                               std::string& error);
    static std::unique_ptr<TimelineAsset> Parse(const nlohmann::json& data, const std::string& name,
                                                const std::string& source, std::string& error);
};

}  // namespace dv
