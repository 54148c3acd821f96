#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Assert.h"
#include "engine/sceneio/FieldEntry.h"
#include "engine/sceneio/FieldValue.h"

namespace dv {

// The fields of type T that scene data may set, each declared once by its own name in T's
//   static void Describe(dv::FieldTable<EnemyController>& f) {
//       f.Add("totalHealth", &EnemyController::totalHealth);
//       f.Add("Bullet", &EnemyController::Bullet);
//   }
// FieldValue.h lists the field types it can read.
template <class T>
class FieldTable {
public:
    // The field NAME, read straight into MEMBER (of T or of a base of T).
    template <class V, class Owner>
    requires(std::is_base_of_v<Owner, T> && !std::is_function_v<V>) void Add(std::string name,
                                                                             V Owner::*member) {
        Insert({std::move(name),
                [member](T& target, const nlohmann::json& value, ValueReader& reader) {
                    FieldValue<V>::Read(value, static_cast<Owner&>(target).*member, reader);
                }});
    }

    // The field NAME, read into a fresh value that is handed to SETTER (e.g. &Graphic::SetColor).
    template <class Arg, class Owner>
    requires std::is_base_of_v<Owner, T>
    void Add(std::string name, void (Owner::*setter)(Arg)) {
        using V = std::remove_cvref_t<Arg>;
        Insert({std::move(name),
                [setter](T& target, const nlohmann::json& value, ValueReader& reader) {
                    V item{};
                    FieldValue<V>::Read(value, item, reader);
                    (static_cast<Owner&>(target).*setter)(std::move(item));
                }});
    }

    // Adds every field that BASE::Describe declares, for a type extending a described one.
    template <class Base>
    requires std::is_base_of_v<Base, T>
    void Inherit() {
        for (FieldEntry<Base>& entry : FieldTable<Base>::Of().entries) {
            Insert({entry.name, [read = std::move(entry.read)](
                                    T& target, const nlohmann::json& value, ValueReader& reader) {
                        read(static_cast<Base&>(target), value, reader);
                    }});
        }
    }

    // The field named NAME, or nullptr.
    const FieldEntry<T>* Find(std::string_view name) const {
        for (const auto& entry : entries) {
            if (entry.name == name) return &entry;
        }
        return nullptr;
    }
    // Every field, in the order declared.
    std::vector<FieldEntry<T>>& Entries() { return entries; }
    // "totalHealth, Bullet" for messages.
    std::string NameList() const {
        std::string list;
        for (const auto& entry : entries) list += (list.empty() ? "" : ", ") + entry.name;
        return list.empty() ? "none" : list;
    }

    // The table T::Describe declares; empty for a type without one.
    static FieldTable Of() {
        FieldTable table;
        if constexpr (requires(FieldTable<T> & self) { T::Describe(self); }) T::Describe(table);
        return table;
    }

private:
    template <class>
    friend class FieldTable;

    void Insert(FieldEntry<T> entry) {
        DV_ASSERT(Find(entry.name) == nullptr, "a scene data field is declared twice");
        entries.push_back(std::move(entry));
    }

    std::vector<FieldEntry<T>> entries;
};

}  // namespace dv
