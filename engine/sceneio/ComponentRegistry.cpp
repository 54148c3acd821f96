/*
 * Keeps component types by their scene data name and, for messages, names by C++ type; Insert
 * fills both maps.
 */
#include "engine/sceneio/ComponentRegistry.h"

#include "engine/core/Assert.h"

namespace dv {

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    const auto found = types.find(name);
    return found != types.end() ? &found->second : nullptr;
}

std::string ComponentRegistry::NameOf(std::type_index type) const {
    const auto found = names.find(type);
    // An unregistered type still gets a phrase that fits into a message.
    return found != names.end() ? found->second : "component of the field's type";
}

std::string ComponentRegistry::NameList() const {
    std::string list;
    // The map is sorted, so Light and Camera come out as "Camera, Light".
    for (const auto& [name, type] : types) list += (list.empty() ? "" : ", ") + name;
    return list;
}

void ComponentRegistry::Insert(std::type_index cppType, ComponentType type) {
    DV_ASSERT(!types.contains(type.name), "a component type name is registered twice");
    names.emplace(cppType, type.name);
    // The key needs its own string, as the type is moved into the map along with its name.
    std::string name = type.name;
    types.emplace(std::move(name), std::move(type));
}

}  // namespace dv
