#pragma once

#include <array>
#include <string_view>

#include "engine/sceneio/EnumName.h"

namespace QX {

// The store's currency packs: 0-5 grant gold, 6-11 cash. The name also keys the pack's advert
// counter ("Gold_2_AdCounter") and its video placement ("Gold_2Click_1").
enum class PackType {
    Gold_1 = 0,
    Gold_2 = 1,
    Gold_3 = 2,
    Gold_4 = 3,
    Gold_5 = 4,
    Gold_6 = 5,
    Cash_1 = 6,
    Cash_2 = 7,
    Cash_3 = 8,
    Cash_4 = 9,
    Cash_5 = 10,
    Cash_6 = 11,
};

constexpr auto EnumNames(PackType) {
    using N = dv::EnumName<PackType>;
    return std::array{N{PackType::Gold_1, "Gold_1"}, N{PackType::Gold_2, "Gold_2"},
                      N{PackType::Gold_3, "Gold_3"}, N{PackType::Gold_4, "Gold_4"},
                      N{PackType::Gold_5, "Gold_5"}, N{PackType::Gold_6, "Gold_6"},
                      N{PackType::Cash_1, "Cash_1"}, N{PackType::Cash_2, "Cash_2"},
                      N{PackType::Cash_3, "Cash_3"}, N{PackType::Cash_4, "Cash_4"},
                      N{PackType::Cash_5, "Cash_5"}, N{PackType::Cash_6, "Cash_6"}};
}

// "Gold_1" .. "Cash_6"; empty for a value outside the enum.
constexpr std::string_view PackTypeName(PackType type) {
    for (const auto& entry : EnumNames(type)) {
        if (entry.value == type) return entry.name;
    }
    return {};
}

}  // namespace QX
