#include "engine/sceneio/JsonFile.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonDepth.h"
#include "engine/core/LogSafe.h"
#include "engine/core/ReadFileWithin.h"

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
    // Names of data files come from other data files: the message shows them escaped.
    const std::string shownPath = LogSafe(path.string(), 400);
    const std::optional<std::string> text = ReadFileWithin(path, kMaxBytes, error);
    if (!text) {
        error = shownPath + ": " + error;
        return false;
    }
    // Before the parser: what reads the data walks it recursively.
    if (!JsonDepthWithin(*text, kMaxJsonDepth)) {
        error = shownPath + ": nests deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return false;
    }
    try {
        out = nlohmann::json::parse(*text);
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
