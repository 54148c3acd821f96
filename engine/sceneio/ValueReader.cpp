/*
 * Turns the JSON of one field into the object, component type or prefab it names. Shapes are
 * checked through Expect before the registry, scope or library is asked, and a mismatch or failed
 * lookup leaves by way of Fail as an exception, so a null result stands for a JSON null. The path
 * is kept for callers that descend into records and lists; Fail throws its text without adding the
 * path.
 */
#include "engine/sceneio/ValueReader.h"

#include <nlohmann/json.hpp>

#include "engine/sceneio/ComponentRegistry.h"
#include "engine/sceneio/PrefabLibrary.h"
#include "engine/sceneio/ReferenceScope.h"
#include "engine/sceneio/SceneDataError.h"

namespace dv {

namespace {
constexpr std::size_t kShownLength = 60;

// The order matters: operator[] on a const json needs the key to exist, so contains() has to come
// first.
bool IsReferenceShape(const nlohmann::json& value) {
    return value.is_object() && value.contains("ref") && value["ref"].is_string();
}
}  // namespace

ValueReader::ValueReader(const ComponentRegistry& componentRegistry, PrefabLibrary& prefabs,
                         const ReferenceScope& referenceScope, std::string fieldPath)
    : registry(componentRegistry),
      library(prefabs),
      scope(referenceScope),
      path(std::move(fieldPath)) {}

std::size_t ValueReader::Enter(std::string_view step) {
    // The old length is enough to undo an append: with path "A.List" the mark is 6, "[2]" makes it
    // "A.List[2]", and Leave(6) cuts it back. Nested steps must be left in reverse order.
    const std::size_t mark = path.size();
    path += step;
    return mark;
}

void ValueReader::Fail(const std::string& what) const {
    throw SceneDataError(what);
}

void ValueReader::Expect(bool condition, std::string_view expected,
                         const nlohmann::json& value) const {
    if (!condition) Fail("expected " + std::string(expected) + ", got " + Show(value));
}

GameObject* ValueReader::ReadReference(const nlohmann::json& value,
                                       const ComponentType** component) {
    // Cleared first, so a caller's old value does not outlive a null or a reference without a
    // component.
    if (component != nullptr) *component = nullptr;
    if (value.is_null()) return nullptr;
    Expect(IsReferenceShape(value), "a reference {\"ref\": \"path\"} or null", value);
    for (const auto& item : value.items()) {
        // "component" passes only when the caller asked for it. That also guards the write through
        // the pointer below, since with a null pointer the key has already failed here.
        if (item.key() == "ref" || (item.key() == "component" && component != nullptr)) continue;
        Fail("unknown key '" + item.key() + "' in the reference " + Show(value));
    }
    if (value.contains("component")) {
        Expect(value["component"].is_string(), "a component type name", value["component"]);
        const auto typeName = value["component"].get<std::string>();
        *component = registry.Find(typeName);
        if (*component == nullptr) Fail("unknown component type '" + typeName + "'");
    }
    const auto target = value["ref"].get<std::string>();
    GameObject* object = scope.Resolve(target);
    if (object == nullptr) {
        Fail("no object '" + target + "' (" + std::string(scope.Describe(target)) + ")");
    }
    return object;
}

const Prefab* ValueReader::ReadPrefab(const nlohmann::json& value) {
    if (value.is_null()) return nullptr;
    // The size test turns away extra keys beside "prefab".
    Expect(value.is_object() && value.size() == 1 && value.contains("prefab") &&
               value["prefab"].is_string(),
           "a prefab {\"prefab\": \"Name\"} or null", value);
    std::string error;
    const Prefab* prefab = library.Get(value["prefab"].get<std::string>(), error);
    if (prefab == nullptr) Fail(error);
    return prefab;
}

std::string ValueReader::NameOf(std::type_index type) const {
    return registry.NameOf(type);
}

std::string ValueReader::Show(const nlohmann::json& value) {
    // With the replace handler, invalid UTF-8 does not make dump throw in the middle of building
    // an error message.
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // A dump of 75 bytes becomes its first 57 plus three dots, 60 in all; one of exactly 60 stays
    // whole.
    if (text.size() > kShownLength) text = text.substr(0, kShownLength - 3) + "...";
    return text;
}

}  // namespace dv
