#pragma once

#include <spdlog/spdlog.h>

#include <optional>
#include <string>

namespace dv {

// The engine logs through spdlog's default logger; this sets it up once per process.
class Log {
public:
    // Parses "trace", "debug", "info", "warn", "error", "critical" or "off".
    static std::optional<spdlog::level::level_enum> ParseLevel(const std::string& name);
    // Logs to stderr at LEVEL with a short "[time] [level] text" pattern.
    static void Configure(spdlog::level::level_enum level);
};

}  // namespace dv
