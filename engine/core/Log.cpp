#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>

namespace dv {

std::optional<spdlog::level::level_enum> Log::ParseLevel(const std::string& name) {
    auto level = spdlog::level::from_str(name);
    // from_str answers "off" for anything it does not know; only a real "off" means off.
    if (level == spdlog::level::off && name != "off") return std::nullopt;
    return level;
}

void Log::Configure(spdlog::level::level_enum level) {
    // Not registered by name, so configuring twice (tests, tools) replaces rather than throws.
    auto logger = std::make_shared<spdlog::logger>(
        "dustvale", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
    logger->set_level(level);
    spdlog::set_default_logger(logger);
}

}  // namespace dv
