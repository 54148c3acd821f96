#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace dv {

// Reading one JSON data file for scenes and prefabs.
class JsonFile {
public:
    // Reads and parses PATH into OUT; false with ERROR ("PATH: parse error at line 3, column
    // 5: ...", escaped for the log) when the file is missing, malformed or nested deeper than
    // kMaxJsonDepth.
    static bool Read(const std::filesystem::path& path, nlohmann::json& out, std::string& error);
};

}  // namespace dv
