#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace dv {

// Deployment settings (addresses, keys, switches) as one JSON object: content/settings.json,
// merged with a user file and command-line overrides. Names with dots are nested objects:
// "remoteconfig.url" is {"remoteconfig": {"url": ...}}.
class Settings {
public:
    // The process-wide settings the app loaded.
    static Settings& Global();

    // Names of at most this many dotted parts and bytes are taken from the command line.
    static constexpr std::size_t kMaxNameParts = 16;
    static constexpr std::size_t kMaxNameBytes = 256;
    // A settings file is a few kilobytes; nothing past this is read.
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

    // Merges a JSON object file over what is there (objects merge, other values replace, null
    // removes). False with ERROR set when the file is missing, bigger than
    // kMaxFileBytes, malformed, nested too deep, not
    // an object, or gives a setting that is there a value of another type (a whole number
    // where a number is expected is fine; unknown names are taken as they are); the settings
    // are then unchanged.
    bool MergeFile(const std::filesystem::path& file, std::string& error);
    // Merges without any check: for values the program itself made.
    void Merge(const nlohmann::json& patch);
    // Applies "name.path=value"; VALUE is read as JSON when it parses, else as a string, and
    // always as a string where the setting is a string. Refused like a bad file.
    bool MergeAssignment(std::string_view assignment, std::string& error);
    void Clear() { root = nlohmann::json::object(); }

    bool Has(std::string_view dotted) const { return Find(dotted) != nullptr; }
    // The value at DOTTED, or nullptr.
    const nlohmann::json* Find(std::string_view dotted) const;
    // Typed reads; the default when absent or of another type.
    std::string GetString(std::string_view dotted, std::string_view fallback = "") const;
    long long GetInt(std::string_view dotted, long long fallback = 0) const;
    double GetFloat(std::string_view dotted, double fallback = 0.0) const;
    bool GetBool(std::string_view dotted, bool fallback = false) const;
    const nlohmann::json& Json() const { return root; }

private:
    // False with ERROR naming the first value of PATCH whose type differs from the setting's.
    bool TypesMatch(const nlohmann::json& patch, std::string& error) const;

    nlohmann::json root = nlohmann::json::object();
};

}  // namespace dv
