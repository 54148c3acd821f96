#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sceneio/FieldEntry.h"

namespace dv {

class Component;
class GameObject;

// A component type that scene data may name: how to add one, how to find one on an object, and
// its fields by their own names.
struct ComponentType {
    std::string name;
    // Adds a new one to an object; empty for types that data only refers to (Transform).
    std::function<Component*(GameObject&)> add;
    // The first component of this type on an object, or nullptr.
    std::function<Component*(const GameObject&)> find;
    std::vector<FieldEntry<Component>> fields;

    // The field named FIELDNAME, or nullptr.
    const FieldEntry<Component>* FindField(std::string_view fieldName) const {
        for (const auto& field : fields) {
            if (field.name == fieldName) return &field;
        }
        return nullptr;
    }
};

}  // namespace dv
