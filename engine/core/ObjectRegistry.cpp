/*
 * Keeps object pointers in a table of slots, reached by ids made of an index and a generation.
 * Acquire fills a slot, Release empties it for reuse, and Find compares generations to tell the
 * present holder from an earlier one.
 */
#include "engine/core/ObjectRegistry.h"

#include "engine/core/Assert.h"

namespace dv {

std::vector<ObjectRegistry::Slot>& ObjectRegistry::Slots() {
    // Built on first use, so objects created during static initialisation find it ready.
    static std::vector<Slot> slots;
    return slots;
}

std::vector<std::uint32_t>& ObjectRegistry::FreeSlots() {
    static std::vector<std::uint32_t> freeSlots;
    return freeSlots;
}

ObjectId ObjectRegistry::Acquire(Object* object) {
    auto& slots = Slots();
    auto& freeSlots = FreeSlots();
    std::uint32_t index;
    if (freeSlots.empty()) {
        index = static_cast<std::uint32_t>(slots.size());
        slots.push_back({});
    } else {
        index = freeSlots.back();
        freeSlots.pop_back();
    }
    slots[index].object = object;
    return {index, slots[index].generation};
}

void ObjectRegistry::Release(ObjectId id) {
    auto& slots = Slots();
    DV_ASSERT(id.index < slots.size() && slots[id.index].generation == id.generation,
              "releasing an id that is not live");
    Slot& slot = slots[id.index];
    slot.object = nullptr;
    // Skip 0 on wrap-around: it is the "no object" generation.
    if (++slot.generation == 0) slot.generation = 1;
    // Example: releasing {3, 1} leaves slot 3 at generation 2; the next Acquire returns {3, 2},
    // while Find({3, 1}) gives nullptr.
    FreeSlots().push_back(id.index);
}

Object* ObjectRegistry::Find(ObjectId id) {
    const auto& slots = Slots();
    if (id.index >= slots.size()) return nullptr;
    const Slot& slot = slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

std::size_t ObjectRegistry::LiveCount() {
    return Slots().size() - FreeSlots().size();
}

}  // namespace dv
