#pragma once

#include <string_view>

#include "tests/support/LevelFixture.h"

namespace QX {
class GamePlayManager;
}

namespace dv::test {

// The level scene of the repository's content, loaded through the real build list, on the real
// engine loop with the game's profile (carrying the boot scene's level table) and services.
class ContentLevelFixture : public LevelFixture {
protected:
    ContentLevelFixture();

    // Loads "GamePlay" with INDEX as the saved level index; true once its manager woke.
    bool LoadAt(int index);
    static QX::GamePlayManager& Manager();

    // The object at PATH below the level's canvas ("WinPanel/NoThanksButton"), inactive ones
    // too; null when there is none.
    static GameObject* CanvasPart(std::string_view path);
    // Whether the canvas part at PATH is shown.
    static bool Shown(std::string_view path);
    // A press and release in the middle of the canvas part at PATH, through the input system.
    void Press(std::string_view path);
    // Runs frames until the active scene is NAME, at most SECONDS of frame time, and then one
    // more so the new scene's components have started; true when it got there.
    bool FramesUntilScene(std::string_view name, float seconds);
};

}  // namespace dv::test
