#pragma once

#include <array>
#include <cstdint>

#include "engine/sceneio/EnumName.h"

namespace QX {

// The main menu's screens.
enum class ScreenType : std::int32_t {
    Main = 0,       // the main screen with the play button
    Store = 1,      // the currency store
    Shop = 2,       // the armoury
    Exit = 3,       // the exit prompt
    Settings = 4,   // music, sounds and vibration
    Loading = 5,    // the loading screen that starts the level
    GoldPopup = 6,  // not enough gold
    cashPopup = 7,  // not enough cash
};

constexpr auto EnumNames(ScreenType) {
    using N = dv::EnumName<ScreenType>;
    return std::array{N{ScreenType::Main, "Main"},           N{ScreenType::Store, "Store"},
                      N{ScreenType::Shop, "Shop"},           N{ScreenType::Exit, "Exit"},
                      N{ScreenType::Settings, "Settings"},   N{ScreenType::Loading, "Loading"},
                      N{ScreenType::GoldPopup, "GoldPopup"}, N{ScreenType::cashPopup, "cashPopup"}};
}

}  // namespace QX
