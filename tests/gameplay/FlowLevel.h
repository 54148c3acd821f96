#pragma once

#include <nlohmann/json.hpp>

#include "game/gameplay/GamePlayManager.h"
#include "tests/support/LevelFixture.h"

namespace dv::test {

// A level with the flow objects of the "GamePlay" scene and nothing to fight: the manager
// (GamePlayManager, PanelManager, Spawner) on "Manager", level objects "Level0".. with a sound
// each, and a canvas with the HUD ("Canvas/HUD", an InputUIHandler), the win and fail panels,
// the no-internet panel, the loading screen and pause / resume buttons. The profile's
// Controller and the analytics services are up before it loads.
class FlowLevel : public LevelFixture {
protected:
    FlowLevel();

    // Saves CURRENTLEVEL and MULTIPLIER, then loads the level with EXTRA objects added; false
    // when it does not build.
    bool LoadFlowLevel(int currentLevel, int multiplier, const nlohmann::json& extra = {},
                       int levelObjects = 10);
    // The document LoadFlowLevel loads, to change before loading it.
    static nlohmann::json FlowScene(int levelObjects);

    // A player standing at the start of a straight rail "Rail/P0".."Rail/P2" along +z, at stop
    // 0, with no weapons or animators: "Player" (a PlayerController moving itself).
    static nlohmann::json PlayerObjects();

    static QX::GamePlayManager& Manager();
    // The text shown by the label named NAME; "(missing)" when there is none.
    static std::string TextOf(std::string_view name);
    static bool IsActive(std::string_view name);

    // Centres of the pause and resume buttons on the screen, in pixels.
    static constexpr Vector2 kPausePixel{90.0f, 900.0f};
    static constexpr Vector2 kResumePixel{450.0f, 900.0f};
};

}  // namespace dv::test
