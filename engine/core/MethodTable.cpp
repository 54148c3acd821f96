/*
 * Looks a name up in a type's own entries, then along its base tables, so a derived entry hides a
 * base one of the same name.
 */
#include "engine/core/MethodTable.h"

namespace dv {

MethodTable::MethodTable(std::initializer_list<Entry> list, const MethodTable* baseTable)
    : entries(list), base(baseTable) {}

MethodTable::Call MethodTable::Find(std::string_view name) const {
    for (const Entry& entry : entries) {
        if (entry.name == name) return entry.call;
    }
    return base != nullptr ? base->Find(name) : nullptr;
}

const MethodTable& MethodTable::Empty() {
    static const MethodTable empty{};
    return empty;
}

}  // namespace dv
