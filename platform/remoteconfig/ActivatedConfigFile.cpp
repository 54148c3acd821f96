/*
 * Saves activated configuration values as JSON and loads them again at the next start. Load treats
 * the file as untrusted input: size, nesting and structure are checked before a value is taken,
 * and a failure yields nothing instead of an exception. Save writes a neighbouring partial file
 * and renames it over the real one.
 */
#include "platform/remoteconfig/ActivatedConfigFile.h"

#include <spdlog/spdlog.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/JsonDepth.h"
#include "engine/core/LogSafe.h"
#include "engine/core/ReadFileWithin.h"

namespace dv::platform {

namespace {
constexpr int kFormatVersion = 1;
// Our own file holds a few kilobytes of values; one this big was put there by someone else.
constexpr std::size_t kMaxFileBytes = 1024 * 1024;

// Missing text, excessive nesting and bad syntax all come back as a discarded value, so Load has a
// single failure case to test. The depth is checked before the parser builds anything.
nlohmann::json ParseWithinLimits(const std::optional<std::string>& text) {
    if (!text || !JsonDepthWithin(*text, kMaxJsonDepth))
        return nlohmann::json(nlohmann::json::value_t::discarded);
    return nlohmann::json::parse(*text, nullptr, false);
}
}  // namespace

std::optional<RemoteConfigDocument::Values> ActivatedConfigFile::Load(
    const std::filesystem::path& file) {
    std::error_code ec;
    // A missing file is the normal first run, so it is not logged.
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    std::string why = "not JSON of saved values";
    const std::optional<std::string> text = ReadFileWithin(file, kMaxFileBytes, why);
    const nlohmann::json document = ParseWithinLimits(text);
    const auto values = document.is_object() ? document.find("values") : document.end();
    // The order matters: values may be dereferenced only after the comparison with end.
    if (document.is_discarded() || values == document.end() || !values->is_object()) {
        spdlog::warn("Remote config: {} cannot be read; starting from the defaults ({})",
                     LogSafe(file.string()), why);
        return std::nullopt;
    }
    RemoteConfigDocument::Values loaded;
    for (const auto& [key, value] : values->items()) {
        // Other types are skipped without failing the load: {"a": "1", "b": 2} yields only a.
        if (value.is_string()) loaded.emplace(key, value.get<std::string>());
    }
    return loaded;
}

bool ActivatedConfigFile::Save(const std::filesystem::path& file,
                               const RemoteConfigDocument::Values& values) {
    std::error_code ec;
    // An error here is not tested because opening the partial file then fails and is reported
    // below.
    std::filesystem::create_directories(file.parent_path(), ec);
    const nlohmann::json document = {{"version", kFormatVersion}, {"values", values}};
    auto partial = file;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::trunc);
        // The replace handler substitutes invalid UTF-8, which dump would otherwise answer with an
        // exception.
        out << document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        // Buffered output can fail as late as the flush, so the stream is tested after it. The
        // enclosing block closes the file before the rename.
        out.flush();
        if (!out) {
            spdlog::error("Remote config: could not write {}", partial.string());
            return false;
        }
    }
    std::filesystem::rename(partial, file, ec);
    if (ec) {
        spdlog::error("Remote config: could not replace {} ({})", file.string(), ec.message());
        return false;
    }
    return true;
}

}  // namespace dv::platform
