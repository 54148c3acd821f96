#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace dv {

// Reading one JSON data file for scenes and prefabs.
class JsonFile {
public:
    // Far above the biggest content file (a scene of a few hundred kilobytes).
    static constexpr std::size_t kMaxBytes = 8 * 1024 * 1024;

    // Reads and parses PATH into OUT; false with ERROR ("PATH: parse error at line 3, column
    // 5: ...", escaped for the log) when the file is missing, bigger than kMaxBytes
    // (nothing past the limit is read), malformed or nested deeper than kMaxJsonDepth.
    static bool Read(const std::filesystem::path& path, nlohmann::json& out, std::string& error);
};

}  // namespace dv
