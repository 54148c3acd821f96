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
    // The consent scene last: the advert facade's LoadUmpScene opens it by name.
    const std::vector<std::string> names = {"Boot", "MainMenu", "GamePlay", "GoogleUmpScene"};
    ASSERT_EQ(engine.Scenes().BuildCount(), static_cast<int>(names.size()));
    for (int index = 0; index < static_cast<int>(names.size()); ++index) {
        const std::string& name = names[static_cast<std::size_t>(index)];
        SCOPED_TRACE(name);
        EXPECT_EQ(engine.Scenes().IndexOf(name), index);
        test::LogCapture log;
        EXPECT_TRUE(engine.Scenes().Load(index));
        engine.Tick();
        EXPECT_EQ(engine.Scenes().Active().Name(), name) << log.All();
        EXPECT_EQ(engine.Scenes().Active().BuildIndex(), index);
        EXPECT_FALSE(engine.Scenes().Active().RootObjects().empty());
    }
}

}  // namespace
}  // namespace dv
