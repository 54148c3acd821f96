#include "engine/sceneio/JsonFile.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace dv {

namespace {
// The parser's message without its "[json.exception.parse_error.101] " prefix; it already says
// the line and column.
std::string WithoutExceptionId(const std::string& message) {
    const std::size_t end = message.find("] ");
    return end != std::string::npos ? message.substr(end + 2) : message;
}
}  // namespace

bool JsonFile::Read(const std::filesystem::path& path, nlohmann::json& out, std::string& error) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        error = path.string() + ": cannot be opened";
        return false;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    try {
        out = nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& failure) {
        error = path.string() + ": " + WithoutExceptionId(failure.what());
        return false;
    } catch (const nlohmann::json::out_of_range& failure) {
        // A number too large for a double ("1e999"): thrown apart from the syntax errors.
        error = path.string() + ": " + WithoutExceptionId(failure.what());
        return false;
    }
    return true;
}

}  // namespace dv
