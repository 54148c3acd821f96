#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/sceneio/ComponentType.h"
#include "engine/sceneio/EnumName.h"
#include "engine/sceneio/ValueReader.h"

namespace dv {

class Prefab;
template <class T>
class FieldTable;

// How scene data writes a value of type V, and how it is read. Readers replace the whole value
// (a list is the data's list, not appended to); failures go through ValueReader::Fail.
template <class V>
struct FieldValue {
    static_assert(sizeof(V) == 0,
                  "scene data cannot hold this field type: use int, float, bool, std::string, a "
                  "named enum, Vector2/3, Quaternion, Color, Ref<GameObject>, Ref<Component>, "
                  "const Prefab*, a record with Describe, or std::vector of those");
};

// A plain struct read field by field, e.g. one row of a level table; it declares
//   static void Describe(dv::FieldTable<LevelEntry>& f) { f.Add("Title", &LevelEntry::Title); }
template <class R>
concept DescribedRecord =
    std::is_class_v<R> && !std::derived_from<R, Object> && requires(FieldTable<R> & table) {
    R::Describe(table);
};

// An enum whose names are declared with EnumNames (see EnumName.h).
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    EnumNames(value);
};

template <class V>
requires(std::integral<V> && !std::same_as<V, bool>) struct FieldValue<V> {
    static void Read(const nlohmann::json& value, V& out, ValueReader& reader) {
        reader.Expect(value.is_number_integer(), "an integer", value);
        const bool fits = value.is_number_unsigned()
                              ? std::in_range<V>(value.template get<std::uint64_t>())
                              : std::in_range<V>(value.template get<std::int64_t>());
        if (!fits) reader.Fail("the integer " + ValueReader::Show(value) + " is out of range");
        out = value.is_number_unsigned() ? static_cast<V>(value.template get<std::uint64_t>())
                                         : static_cast<V>(value.template get<std::int64_t>());
    }
};

template <std::floating_point V>
struct FieldValue<V> {
    static void Read(const nlohmann::json& value, V& out, ValueReader& reader) {
        reader.Expect(value.is_number(), "a number", value);
        out = static_cast<V>(value.template get<double>());
    }
};

template <>
struct FieldValue<bool> {
    static void Read(const nlohmann::json& value, bool& out, ValueReader& reader);
};

template <>
struct FieldValue<std::string> {
    static void Read(const nlohmann::json& value, std::string& out, ValueReader& reader);
};

// [x, y]
template <>
struct FieldValue<Vector2> {
    static void Read(const nlohmann::json& value, Vector2& out, ValueReader& reader);
};

// [x, y, z]
template <>
struct FieldValue<Vector3> {
    static void Read(const nlohmann::json& value, Vector3& out, ValueReader& reader);
};

// Euler angles in degrees [x, y, z], applied as Rotation::Euler does.
template <>
struct FieldValue<Quaternion> {
    static void Read(const nlohmann::json& value, Quaternion& out, ValueReader& reader);
};

// [r, g, b] or [r, g, b, a], each 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldValue<Color> {
    static void Read(const nlohmann::json& value, Color& out, ValueReader& reader);
};

// {"ref": "Level1/Stop2/Soldier"} or null.
template <>
struct FieldValue<Ref<GameObject>> {
    static void Read(const nlohmann::json& value, Ref<GameObject>& out, ValueReader& reader);
};

// {"ref": "Player/Hand"} for the first T there, or {"ref": ..., "component": "GunController"}
// for the first component of that registered type (which must be a T); or null.
template <class T>
requires std::derived_from<T, Component>
struct FieldValue<Ref<T>> {
    static void Read(const nlohmann::json& value, Ref<T>& out, ValueReader& reader) {
        const ComponentType* named = nullptr;
        GameObject* object = reader.ReadReference(value, &named);
        if (object == nullptr) {
            out = nullptr;
            return;
        }
        // The components of an object that waits for its content come with it; every object
        // has its transform already.
        if constexpr (!std::is_same_v<T, Transform>) object->BuildDeferredContent();
        const std::string where = "'" + value["ref"].template get<std::string>() + "'";
        Component* found = named != nullptr ? named->find(*object) : object->GetComponent<T>();
        if (found == nullptr) {
            reader.Fail("the object " + where + " has no " +
                        (named != nullptr ? named->name : reader.NameOf(typeid(T))));
        }
        T* typed = dynamic_cast<T*>(found);
        if (typed == nullptr) {
            reader.Fail(named->name + " on " + where + " is not a " + reader.NameOf(typeid(T)));
        }
        out = typed;
    }
};

// {"prefab": "Soldier"} or null: the template, loaded from the prefab library.
template <>
struct FieldValue<const Prefab*> {
    static void Read(const nlohmann::json& value, const Prefab*& out, ValueReader& reader);
};

template <NamedEnum E>
struct FieldValue<E> {
    static void Read(const nlohmann::json& value, E& out, ValueReader& reader) {
        const bool isNumber = value.is_number_integer() &&
                              (!value.is_number_unsigned() ||
                               std::in_range<std::int64_t>(value.template get<std::uint64_t>()));
        const std::int64_t number = isNumber ? value.template get<std::int64_t>() : 0;
        std::string choices;
        for (const auto& entry : EnumNames(E{})) {
            const bool byName =
                value.is_string() && value.template get<std::string>() == entry.name;
            const bool byNumber = isNumber && static_cast<std::int64_t>(entry.value) == number;
            if (byName || byNumber) {
                out = entry.value;
                return;
            }
            choices += (choices.empty() ? "" : ", ") + std::string(entry.name);
        }
        reader.Fail("expected one of " + choices + " (or its number), got " +
                    ValueReader::Show(value));
    }
};

template <class V>
struct FieldValue<std::vector<V>> {
    static void Read(const nlohmann::json& value, std::vector<V>& out, ValueReader& reader) {
        reader.Expect(value.is_array(), "an array", value);
        std::vector<V> items;
        items.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            const std::size_t mark = reader.Enter("[" + std::to_string(i) + "]");
            V item{};
            FieldValue<V>::Read(value[i], item, reader);
            items.push_back(std::move(item));
            reader.Leave(mark);
        }
        out = std::move(items);
    }
};

template <DescribedRecord R>
struct FieldValue<R> {
    static void Read(const nlohmann::json& value, R& out, ValueReader& reader) {
        reader.Expect(value.is_object(), "an object of fields", value);
        static const FieldTable<R> table = FieldTable<R>::Of();
        for (const auto& item : value.items()) {
            const std::size_t mark = reader.Enter("." + item.key());
            const auto* field = table.Find(item.key());
            if (field == nullptr) reader.Fail("unknown field; known: " + table.NameList());
            field->read(out, item.value(), reader);
            reader.Leave(mark);
        }
    }
};

}  // namespace dv
