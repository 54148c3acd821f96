/*
 * Swaps spdlog's default logger for one that keeps formatted lines in memory, and puts the former
 * one back on destruction.
 */
#include "tests/support/LogCapture.h"

namespace dv::test {

// The ring keeps the last 512 messages; older ones drop out.
LogCapture::LogCapture()
    : sink(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(512)),
      previous(spdlog::default_logger()) {
    auto logger = std::make_shared<spdlog::logger>("capture", sink);
    logger->set_level(spdlog::level::trace);
    logger->set_pattern("[%l] %v");
    spdlog::set_default_logger(logger);
}

LogCapture::~LogCapture() {
    spdlog::set_default_logger(previous);
}

std::vector<std::string> LogCapture::Lines() const {
    return sink->last_formatted();
}

bool LogCapture::Contains(const std::string& text) const {
    for (const std::string& line : Lines()) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

std::string LogCapture::All() const {
    std::string all;
    // Each line already ends in a line break from the formatter.
    for (const std::string& line : Lines()) all += line;
    return all;
}

}  // namespace dv::test
