#include "engine/core/Settings.h"

#include <fstream>

namespace dv {

namespace {
// {"a": {"b": VALUE}} for "a.b".
nlohmann::json Nest(std::string_view dotted, nlohmann::json value) {
    const std::size_t dot = dotted.rfind('.');
    if (dot == std::string_view::npos)
        return nlohmann::json{{std::string(dotted), std::move(value)}};
    return Nest(dotted.substr(0, dot),
                nlohmann::json{{std::string(dotted.substr(dot + 1)), std::move(value)}});
}
}  // namespace

Settings& Settings::Global() {
    static Settings settings;
    return settings;
}

bool Settings::MergeFile(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "settings file " + file.string() + " cannot be read";
        return false;
    }
    nlohmann::json patch = nlohmann::json::parse(in, nullptr, false);
    if (patch.is_discarded()) {
        error = "settings file " + file.string() + " is not valid JSON";
        return false;
    }
    if (!patch.is_object()) {
        error = "settings file " + file.string() + " must hold a JSON object";
        return false;
    }
    Merge(patch);
    return true;
}

void Settings::Merge(const nlohmann::json& patch) {
    root.merge_patch(patch);
}

bool Settings::MergeAssignment(std::string_view assignment, std::string& error) {
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos || equals == 0) {
        error = "a setting is written name=value, not '" + std::string(assignment) + "'";
        return false;
    }
    const std::string_view name = assignment.substr(0, equals);
    const std::string text(assignment.substr(equals + 1));
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) value = text;
    Merge(Nest(name, std::move(value)));
    return true;
}

const nlohmann::json* Settings::Find(std::string_view dotted) const {
    const nlohmann::json* at = &root;
    while (!dotted.empty()) {
        const std::size_t dot = dotted.find('.');
        const std::string key(dotted.substr(0, dot));
        if (!at->is_object()) return nullptr;
        auto found = at->find(key);
        if (found == at->end()) return nullptr;
        at = &*found;
        dotted = dot == std::string_view::npos ? std::string_view{} : dotted.substr(dot + 1);
    }
    return at;
}

std::string Settings::GetString(std::string_view dotted, std::string_view fallback) const {
    const nlohmann::json* value = Find(dotted);
    return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

long long Settings::GetInt(std::string_view dotted, long long fallback) const {
    const nlohmann::json* value = Find(dotted);
    return value && value->is_number_integer() ? value->get<long long>() : fallback;
}

double Settings::GetFloat(std::string_view dotted, double fallback) const {
    const nlohmann::json* value = Find(dotted);
    return value && value->is_number() ? value->get<double>() : fallback;
}

bool Settings::GetBool(std::string_view dotted, bool fallback) const {
    const nlohmann::json* value = Find(dotted);
    return value && value->is_boolean() ? value->get<bool>() : fallback;
}

}  // namespace dv
