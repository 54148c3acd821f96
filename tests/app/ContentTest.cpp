#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/sceneio/ComponentRegistry.h"
#include "engine/sceneio/PrefabLibrary.h"
#include "engine/sceneio/SceneBuildList.h"
#include "engine/setup/EngineComponents.h"
#include "game/GameComponents.h"
#include "tests/support/LogCapture.h"

namespace dv {
namespace {

// The repository's own content loads with the components the app registers.
TEST(Content, BuildListRegistersTheGameScenesInOrderAndEachLoads) {
    const std::filesystem::path content = std::filesystem::path(DV_SOURCE_DIR) / "content";
    ComponentRegistry registry;
    RegisterEngineComponents(registry);
    QX::RegisterGameComponents(registry);
    PrefabLibrary prefabs(content / "prefabs", registry);
    Engine engine;
    std::string error;
    ASSERT_TRUE(SceneBuildList::AddTo(engine.Scenes(), content / "scenes" / "build.json", registry,
                                      prefabs, error))
        << error;
    // The consent scene comes last and empty: what it shows is the consent form's own.
    const std::vector<std::string> names = {"Boot", "MainMenu", "GamePlay", "GoogleUmpScene"};
    ASSERT_EQ(engine.Scenes().BuildCount(), 4);
    for (int index = 0; index < 4; ++index) {
        const std::string& name = names[static_cast<std::size_t>(index)];
        SCOPED_TRACE(name);
        EXPECT_EQ(engine.Scenes().IndexOf(name), index);
        test::LogCapture log;
        EXPECT_TRUE(engine.Scenes().Load(index));
        engine.Tick();
        EXPECT_EQ(engine.Scenes().Active().Name(), name) << log.All();
        EXPECT_EQ(engine.Scenes().Active().BuildIndex(), index);
        EXPECT_EQ(engine.Scenes().Active().RootObjects().empty(), name == "GoogleUmpScene");
    }
}

}  // namespace
}  // namespace dv
