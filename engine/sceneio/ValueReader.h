#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <typeindex>

#include <nlohmann/json_fwd.hpp>

namespace dv {

class ComponentRegistry;
class GameObject;
class Prefab;
class PrefabLibrary;
struct ComponentType;
struct ReferenceScope;

// What field readers need while they read one field: where they are (for messages), how to
// find the objects, component types and prefabs the data refers to. Failures throw
// SceneDataError, which the scene and prefab builders catch.
class ValueReader {
public:
    // FIELDPATH names the field being read, e.g. "EnemyCountChecker.SetNum".
    ValueReader(const ComponentRegistry& registry, PrefabLibrary& library,
                const ReferenceScope& scope, std::string fieldPath);

    // The field being read, with the record fields and list indices entered so far.
    const std::string& FieldPath() const { return path; }
    // Appends STEP (".Title", "[2]") to the field path; Leave(mark) undoes it once read.
    std::size_t Enter(std::string_view step);
    void Leave(std::size_t mark) { path.resize(mark); }

    [[noreturn]] void Fail(const std::string& what) const;
    // Fails with "expected EXPECTED, got VALUE" unless CONDITION holds.
    void Expect(bool condition, std::string_view expected, const nlohmann::json& value) const;

    // {"ref": "Level1/Stop2/Soldier"} (or null, giving nullptr) to the object it names. When
    // the data also says "component": "Name", COMPONENT gets that type; else it stays nullptr.
    GameObject* ReadReference(const nlohmann::json& value, const ComponentType** component);
    // {"prefab": "Soldier"} (or null, giving nullptr) to the loaded and checked prefab.
    const Prefab* ReadPrefab(const nlohmann::json& value);
    // The registered name of a component type, for messages.
    std::string NameOf(std::type_index type) const;

    // A value as short text for messages: "two" with its quotes, [1,2] ...
    static std::string Show(const nlohmann::json& value);

private:
    const ComponentRegistry& registry;
    PrefabLibrary& library;
    const ReferenceScope& scope;
    std::string path;
};

}  // namespace dv
