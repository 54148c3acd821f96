#include "platform/remoteconfig/ActivatedConfigFile.h"

#include <spdlog/spdlog.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/JsonDepth.h"
#include "engine/core/LogSafe.h"

namespace dv::platform {

namespace {
constexpr int kFormatVersion = 1;
}  // namespace

std::optional<RemoteConfigDocument::Values> ActivatedConfigFile::Load(
    const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const auto document = JsonDepthWithin(text.str(), kMaxJsonDepth)
                              ? nlohmann::json::parse(text.str(), nullptr, false)
                              : nlohmann::json(nlohmann::json::value_t::discarded);
    const auto values = document.is_object() ? document.find("values") : document.end();
    if (document.is_discarded() || values == document.end() || !values->is_object()) {
        spdlog::warn("Remote config: {} cannot be read; starting from the defaults",
                     LogSafe(file.string()));
        return std::nullopt;
    }
    RemoteConfigDocument::Values loaded;
    for (const auto& [key, value] : values->items()) {
        if (value.is_string()) loaded.emplace(key, value.get<std::string>());
    }
    return loaded;
}

bool ActivatedConfigFile::Save(const std::filesystem::path& file,
                               const RemoteConfigDocument::Values& values) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    const nlohmann::json document = {{"version", kFormatVersion}, {"values", values}};
    auto partial = file;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::trunc);
        out << document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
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
