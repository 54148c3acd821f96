#pragma once

#include <spdlog/spdlog.h>

#include <string>
#include <vector>

#include "tests/support/LogCapture.h"

namespace dv::test {

// The messages LOG caught at exactly LEVEL, oldest first, without the level tag or newline.
inline std::vector<std::string> LinesAt(const LogCapture& log, spdlog::level::level_enum level) {
    const std::string tag = "[" + std::string(spdlog::level::to_string_view(level).data()) + "] ";
    std::vector<std::string> lines;
    for (std::string line : log.Lines()) {
        if (!line.starts_with(tag)) continue;
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        lines.push_back(line.substr(tag.size()));
    }
    return lines;
}

}  // namespace dv::test
