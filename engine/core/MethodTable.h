#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

namespace dv {

class Behaviour;

// The methods of one component type that can be called by name: delayed calls (Invoke),
// messages and animation events. Built once per type with DV_METHOD entries.
class MethodTable {
public:
    using Call = void (*)(Behaviour&);
    struct Entry {
        std::string_view name;
        Call call;
    };

    MethodTable(std::initializer_list<Entry> entries, const MethodTable* base = nullptr);

    // The method named NAME of this type or its base tables, or nullptr.
    Call Find(std::string_view name) const;

    static const MethodTable& Empty();

private:
    std::vector<Entry> entries;
    const MethodTable* base;
};

}  // namespace dv

// One entry of a method table: DV_METHOD(GunController, OnFireShot).
#define DV_METHOD(Type, method)                                              \
    ::dv::MethodTable::Entry {                                               \
#method, [](::dv::Behaviour & b) { static_cast<Type&>(b).method(); } \
    }
