#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/sceneio/FieldTable.h"
#include "game/frontend/ScreenType.h"

namespace QX {

// One screen of the main menu as scene data describes it: which screen, its root and how it
// shares the display with the top bar, the back button and the screen before it.
struct Screen {
    std::string Name;  // a label for the scene's reader
    ScreenType Type = ScreenType::Main;
    bool HasTopbar = true;            // the currency counters show with this screen
    bool HidePrevious = true;         // false: it overlays the screen before it (a pop-up)
    bool HasPlayer = true;            // not used by any operation
    bool HasBackButton = false;       // the back button shows instead of the settings button
    dv::Ref<dv::GameObject> _Object;  // the screen's root, activated when it opens

    static void Describe(dv::FieldTable<Screen>& f) {
        f.Add("Name", &Screen::Name);
        f.Add("Type", &Screen::Type);
        f.Add("HasTopbar", &Screen::HasTopbar);
        f.Add("HidePrevious", &Screen::HidePrevious);
        f.Add("HasPlayer", &Screen::HasPlayer);
        f.Add("HasBackButton", &Screen::HasBackButton);
        f.Add("_Object", &Screen::_Object);
    }
};

}  // namespace QX
