#include "engine/sceneio/JsonFile.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/JsonDepth.h"
#include "engine/core/LogSafe.h"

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
    // Names of data files come from other data files: the message shows them escaped.
    const std::string shownPath = LogSafe(path.string(), 400);
    if (!stream) {
        error = shownPath + ": cannot be opened";
        return false;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    // Before the parser: what reads the data walks it recursively.
    if (!JsonDepthWithin(text.str(), kMaxJsonDepth)) {
        error = shownPath + ": nests deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return false;
    }
    try {
        out = nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& failure) {
        error = shownPath + ": " + LogSafe(WithoutExceptionId(failure.what()), 400);
        return false;
    } catch (const nlohmann::json::out_of_range& failure) {
        // A number too large for a double ("1e999"): thrown apart from the syntax errors.
        error = shownPath + ": " + LogSafe(WithoutExceptionId(failure.what()), 400);
        return false;
    }
    return true;
}

}  // namespace dv
