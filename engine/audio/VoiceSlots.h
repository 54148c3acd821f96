#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/VoiceHandle.h"

namespace dv {

// Voices of a device in reusable slots, named by generational handles.
template <class T>
class VoiceSlots {
public:
    // Stores VALUE in a free slot and names it.
    VoiceHandle Add(T value) {
        std::uint32_t slot = 0;
        if (!freeSlots.empty()) {
            slot = freeSlots.back();
            freeSlots.pop_back();
        } else {
            slot = static_cast<std::uint32_t>(slots.size());
            slots.push_back({});
        }
        Slot& entry = slots[slot];
        entry.value = std::move(value);
        entry.used = true;
        ++live;
        return {slot, entry.generation};
    }
    // The voice HANDLE names, or nullptr once it was removed.
    T* Find(VoiceHandle handle) {
        if (handle.slot >= slots.size()) return nullptr;
        Slot& entry = slots[handle.slot];
        return entry.used && entry.generation == handle.generation ? &entry.value : nullptr;
    }
    const T* Find(VoiceHandle handle) const { return const_cast<VoiceSlots*>(this)->Find(handle); }
    void Remove(VoiceHandle handle) {
        if (Find(handle) == nullptr) return;
        Slot& entry = slots[handle.slot];
        entry.used = false;
        entry.value = T{};
        ++entry.generation;
        if (entry.generation == 0) entry.generation = 1;
        freeSlots.push_back(handle.slot);
        --live;
    }
    // Calls VISIT(value) for every live voice.
    template <class Visit>
    void ForEach(Visit visit) {
        for (Slot& entry : slots) {
            if (entry.used) visit(entry.value);
        }
    }
    int Count() const { return live; }

private:
    struct Slot {
        T value{};
        std::uint32_t generation = 1;
        bool used = false;
    };
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    int live = 0;
};

}  // namespace dv
