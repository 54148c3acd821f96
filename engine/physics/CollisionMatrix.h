/*
 * Keeps one 32-bit word per layer, where bit b of row a says whether a and b collide. SetCollides
 * writes both halves of the table, so lookups give the same answer in either order.
 */
#pragma once

#include <array>
#include <cstdint>

namespace dv {

// Which pairs of layers (0..31) collide and trigger; all of them by default.
class CollisionMatrix {
public:
    bool Collides(int a, int b) const {
        // An out-of-range layer collides with everything; the check also keeps the shift below 32.
        if (!Valid(a) || !Valid(b)) return true;
        return ((rows[static_cast<std::size_t>(a)] >> b) & 1u) != 0;
    }
    void SetCollides(int a, int b, bool collides) {
        if (!Valid(a) || !Valid(b)) return;
        Set(a, b, collides);
        Set(b, a, collides);
    }
    static bool Valid(int layer) { return layer >= 0 && layer < 32; }

private:
    void Set(int row, int column, bool on) {
        std::uint32_t& bits = rows[static_cast<std::size_t>(row)];
        const std::uint32_t bit = 1u << column;
        bits = on ? (bits | bit) : (bits & ~bit);
    }

    std::array<std::uint32_t, 32> rows = Full();
    static constexpr std::array<std::uint32_t, 32> Full() {
        std::array<std::uint32_t, 32> all{};
        all.fill(0xFFFFFFFFu);
        return all;
    }
};

}  // namespace dv
