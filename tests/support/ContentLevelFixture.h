#pragma once

#include "tests/support/LevelFixture.h"

namespace QX {
class GamePlayManager;
}

namespace dv::test {

// The level scene of the repository's content, loaded through the real build list, on the real
// engine loop with the game's profile and services.
class ContentLevelFixture : public LevelFixture {
protected:
    ContentLevelFixture();

    // Loads "GamePlay" with INDEX as the saved level index; true once its manager woke.
    bool LoadAt(int index);
    static QX::GamePlayManager& Manager();
};

}  // namespace dv::test
