#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/sceneio/ComponentType.h"
#include "engine/sceneio/FieldTable.h"

namespace dv {

// The component types scene data may name, each with its factory and its fields. Filled
// explicitly at start-up (RegisterEngineComponents, then the game's own list): types are never
// registered from static initialisers, which a static library would drop.
class ComponentRegistry {
public:
    // Lets data add a T as NAME ("EnemyController") and set the fields of T::Describe.
    template <class T>
    void Register(std::string name) {
        static_assert(!std::is_abstract_v<T> && std::is_default_constructible_v<T>,
                      "a component added by scene data needs a default constructor");
        if constexpr (requires { &T::Describe; }) {
            static_assert(
                requires(FieldTable<T> & table) { T::Describe(table); },
                "this type only inherits Describe: declare its own "
                "static void Describe(dv::FieldTable<T>&) and call f.Inherit<Base>()");
        }
        RegisterWith<T>(std::move(name), FieldTable<T>::Of());
    }

    // The same with the fields declared by DESCRIBE, for a type that has no Describe of its own.
    template <class T>
    void Register(std::string name, void (*describe)(FieldTable<T>&)) {
        static_assert(!std::is_abstract_v<T> && std::is_default_constructible_v<T>,
                      "a component added by scene data needs a default constructor");
        FieldTable<T> table;
        describe(table);
        RegisterWith<T>(std::move(name), std::move(table));
    }

    // Lets data refer to T as NAME (references, "set") but never add one: for the component
    // every object already has, Transform.
    template <class T>
    void RegisterReferenceOnly(std::string name) {
        Insert(typeid(T), MakeType<T>(std::move(name), FieldTable<T>::Of()));
    }

    // The type registered as NAME, or nullptr.
    const ComponentType* Find(std::string_view name) const;
    // The name a C++ type was registered under, for messages.
    std::string NameOf(std::type_index type) const;
    // "EnemyController, Transform" for messages.
    std::string NameList() const;

private:
    template <class T>
    void RegisterWith(std::string name, FieldTable<T> table) {
        ComponentType type = MakeType<T>(std::move(name), std::move(table));
        type.add = [](GameObject& object) -> Component* { return object.AddComponent<T>(); };
        Insert(typeid(T), std::move(type));
    }

    template <class T>
    static ComponentType MakeType(std::string name, FieldTable<T> table) {
        static_assert(std::is_base_of_v<Component, T>, "only components are registered");
        ComponentType type;
        type.name = std::move(name);
        type.find = [](const GameObject& object) -> Component* { return object.GetComponent<T>(); };
        for (FieldEntry<T>& entry : table.Entries()) {
            type.fields.push_back({entry.name, [read = std::move(entry.read)](
                                                   Component& target, const nlohmann::json& value,
                                                   ValueReader& reader) {
                                       read(static_cast<T&>(target), value, reader);
                                   }});
        }
        return type;
    }

    void Insert(std::type_index cppType, ComponentType type);

    std::map<std::string, ComponentType, std::less<>> types;
    std::map<std::type_index, std::string> names;
};

}  // namespace dv
