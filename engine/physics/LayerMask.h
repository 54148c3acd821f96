#pragma once

#include <cstdint>
#include <initializer_list>

namespace dv {

// A set of layers (GameObject::Layer, 0..31) that a query looks at.
struct LayerMask {
    std::uint32_t bits = 0xFFFFFFFFu;

    static constexpr LayerMask Everything() { return LayerMask{0xFFFFFFFFu}; }
    static constexpr LayerMask Nothing() { return LayerMask{0u}; }
    // Every layer but "Ignore Raycast" (2): what a ray sees unless told otherwise.
    static constexpr LayerMask DefaultRaycastLayers() { return LayerMask{~(1u << 2)}; }
    // The mask of LAYERS, e.g. LayerMask::Of({8, 9}) for enemies and props.
    static constexpr LayerMask Of(std::initializer_list<int> layers) {
        LayerMask mask = Nothing();
        for (int layer : layers) {
            if (layer >= 0 && layer < 32) mask.bits |= 1u << layer;
        }
        return mask;
    }
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && ((bits >> layer) & 1u) != 0;
    }
};

}  // namespace dv
