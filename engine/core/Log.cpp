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
    auto logger = spdlog::stderr_color_mt("dustvale");
    logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
    logger->set_level(level);
    spdlog::set_default_logger(logger);
}

}  // namespace dv
