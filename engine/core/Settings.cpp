/*
 * Keeps the settings as one JSON tree, changes it by merge patches and reads it through dotted
 * names. MergeFile and MergeAssignment both turn their input into a patch, have TypesMatch compare
 * it with the current tree and merge only when nothing was refused, so rejected input changes
 * nothing. The typed getters walk the tree with Find and return the caller's fallback when the
 * value is absent or of an unsuitable type.
 */
#include "engine/core/Settings.h"

#include "engine/core/JsonDepth.h"
#include "engine/core/LogSafe.h"
#include "engine/core/ReadFileWithin.h"

namespace dv {

namespace {
// {"a": {"b": VALUE}} for "a.b".
nlohmann::json Nest(std::string_view dotted, nlohmann::json value) {
    // Splits at the last dot, so the innermost object is wrapped first: "a.b.c" with 5 becomes
    // {"c": 5}, then {"b": {"c": 5}}, then {"a": {"b": {"c": 5}}}.
    const std::size_t dot = dotted.rfind('.');
    if (dot == std::string_view::npos)
        return nlohmann::json{{std::string(dotted), std::move(value)}};
    return Nest(dotted.substr(0, dot),
                nlohmann::json{{std::string(dotted.substr(dot + 1)), std::move(value)}});
}

std::string Quoted(std::string_view name) {
    return "'" + LogSafe(name, 80) + "'";
}

// Empty when NAME is a usable command-line setting name, else why not.
std::string NameProblem(std::string_view name) {
    if (name.size() > Settings::kMaxNameBytes)
        return "a setting name has at most " + std::to_string(Settings::kMaxNameBytes) +
               " bytes, not " + std::to_string(name.size());
    // There is one part more than there are dots: "a.b.c" has two dots and three parts. The limit
    // also bounds how deep Nest recurses.
    std::size_t parts = 1;
    for (const char c : name) parts += c == '.' ? 1 : 0;
    if (parts > Settings::kMaxNameParts)
        return "a setting name has at most " + std::to_string(Settings::kMaxNameParts) +
               " dotted parts, not " + std::to_string(parts);
    // front and back need a non-empty name; MergeAssignment refuses an empty one before it calls
    // this.
    if (name.front() == '.' || name.back() == '.' || name.find("..") != std::string_view::npos)
        return "the setting name " + Quoted(name) + " has an empty part";
    return {};
}

// What a value of VALUE's type is called in a message.
const char* Kind(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::object:
            return "an object";
        case nlohmann::json::value_t::array:
            return "a list";
        case nlohmann::json::value_t::string:
            return "a string";
        case nlohmann::json::value_t::boolean:
            return "true or false";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
            return "a whole number";
        case nlohmann::json::value_t::number_float:
            return "a number";
        default:
            return "null";
    }
}

bool SameKind(const nlohmann::json& setting, const nlohmann::json& given) {
    // A number setting takes whole numbers too ("fill": 1 for 1.0).
    if (setting.is_number_float()) return given.is_number();
    // The parser stores 5 as unsigned and -5 as signed, so comparing the types directly would
    // refuse a change of sign. A fraction such as 1.5 is refused for a whole-number setting.
    if (setting.is_number()) return given.is_number_integer();
    return setting.type() == given.type();
}

// The first value of PATCH (under the dotted PREFIX) that SETTINGS holds with another type.
bool FirstMismatch(const nlohmann::json& settings, const nlohmann::json& patch,
                   const std::string& prefix, std::string& error) {
    for (const auto& [key, given] : patch.items()) {
        const auto found = settings.find(key);
        // Unknown names are taken; null removes a setting whatever its type.
        if (found == settings.end() || found->is_null() || given.is_null()) continue;
        const std::string name = prefix.empty() ? key : prefix + "." + key;
        // With audio.volume at 0.5, a patch that gives it "loud" stops here and is reported under
        // the full dotted name: a number expected, a string given.
        if (!SameKind(*found, given)) {
            const char* expected = found->is_number_float() ? "a number" : Kind(*found);
            error =
                "settings: " + LogSafe(name, 120) + " must be " + expected + ", got " + Kind(given);
            return true;
        }
        // SameKind has passed, so the setting is an object here as well and can be searched by
        // key.
        if (given.is_object() && FirstMismatch(*found, given, name, error)) return true;
    }
    return false;
}
}  // namespace

Settings& Settings::Global() {
    static Settings settings;
    return settings;
}

bool Settings::MergeFile(const std::filesystem::path& file, std::string& error) {
    const std::optional<std::string> text = ReadFileWithin(file, kMaxFileBytes, error);
    if (!text) {
        error = "settings file " + LogSafe(file.string()) + " " + error;
        return false;
    }
    // Before the parser: values of thousands of levels overflow the stack when merged.
    if (!JsonDepthWithin(*text, kMaxJsonDepth)) {
        error = "settings file " + LogSafe(file.string()) +
                " is not valid JSON: it nests deeper than " + std::to_string(kMaxJsonDepth) +
                " levels";
        return false;
    }
    // The last argument turns exceptions off: malformed text comes back as a discarded value.
    nlohmann::json patch = nlohmann::json::parse(*text, nullptr, false);
    if (patch.is_discarded()) {
        error = "settings file " + LogSafe(file.string()) + " is not valid JSON";
        return false;
    }
    // A merge patch that is not an object would replace the whole settings tree instead of adding
    // to it.
    if (!patch.is_object()) {
        error = "settings file " + LogSafe(file.string()) + " must hold a JSON object";
        return false;
    }
    if (!TypesMatch(patch, error)) {
        error += " (in " + LogSafe(file.string()) + ")";
        return false;
    }
    Merge(patch);
    return true;
}

void Settings::Merge(const nlohmann::json& patch) {
    root.merge_patch(patch);
}

bool Settings::TypesMatch(const nlohmann::json& patch, std::string& error) const {
    return !FirstMismatch(root, patch, "", error);
}

bool Settings::MergeAssignment(std::string_view assignment, std::string& error) {
    // The first equals sign splits, so "a.b=x=y" sets a.b to the text x=y.
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos || equals == 0) {
        error = "a setting is written name=value, not " + Quoted(assignment);
        return false;
    }
    const std::string_view name = assignment.substr(0, equals);
    error = NameProblem(name);
    if (!error.empty()) return false;
    const std::string text(assignment.substr(equals + 1));
    // Text that nests too deep is not parsed. Marked as discarded, it takes the same path as text
    // that is not JSON and is kept as a string.
    nlohmann::json value = JsonDepthWithin(text, kMaxJsonDepth)
                               ? nlohmann::json::parse(text, nullptr, false)
                               : nlohmann::json(nlohmann::json::value_t::discarded);
    // The setting's present type decides how the value is read. For a string setting even null
    // becomes the text "null", so it does not remove the setting as it would one of another type.
    const nlohmann::json* setting = Find(name);
    // "--set app.id=123" means the text 123.
    if (value.is_discarded() || (setting && setting->is_string() && !value.is_string()))
        value = text;
    nlohmann::json patch = Nest(name, std::move(value));
    // A value kept as text can still be refused here: "fast" does not fit a whole-number setting.
    if (!TypesMatch(patch, error)) return false;
    Merge(patch);
    return true;
}

// Goes down one key per turn and gives up when the value reached is not an object or lacks the
// key. An empty name gives the whole tree, and a trailing dot is ignored: "a." finds a. The result
// points into the tree, so do not keep it across a merge or Clear.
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
    // A value written as 3.0 is stored as floating point and gives the fallback; GetFloat takes
    // both kinds.
    return value && value->is_number_integer() ? value->get<long long>() : fallback;
}

double Settings::GetFloat(std::string_view dotted, double fallback) const {
    const nlohmann::json* value = Find(dotted);
    return value && value->is_number() ? value->get<double>() : fallback;
}

bool Settings::GetBool(std::string_view dotted, bool fallback) const {
    const nlohmann::json* value = Find(dotted);
    // The numbers 0 and 1 do not count as booleans and give the fallback.
    return value && value->is_boolean() ? value->get<bool>() : fallback;
}

}  // namespace dv
