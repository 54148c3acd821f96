#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ObjectId.h"

namespace dv {

class Object;

// Hands out generational ids to every game object and component, and answers whether an id
// still names a live one. Main thread only.
class ObjectRegistry {
public:
    static ObjectId Acquire(Object* object);
    static void Release(ObjectId id);
    // The live object ID names, or nullptr once it was destroyed.
    static Object* Find(ObjectId id);
    static bool IsAlive(ObjectId id) { return Find(id) != nullptr; }
    static std::size_t LiveCount();

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    static std::vector<Slot>& Slots();
    static std::vector<std::uint32_t>& FreeSlots();
};

}  // namespace dv
