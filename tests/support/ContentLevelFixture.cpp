#include "tests/support/ContentLevelFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/sceneio/SceneBuildList.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/profile/Controller.h"
#include "tests/support/LevelLibraries.h"

namespace dv::test {

namespace {
// The build list's readers: every component the app registers and the content's prefabs. The
// scenes built from them point into them, so they outlive every test's engine.
LevelLibraries& BuildListLibraries() {
    static LevelLibraries libraries(std::filesystem::path(DV_SOURCE_DIR) / "content");
    return libraries;
}
}  // namespace

ContentLevelFixture::ContentLevelFixture() {
    Spawn<QX::Controller>("Controller");
    EXPECT_TRUE(StartServices());
    ::dv::test::LevelLibraries& libraries = BuildListLibraries();
    std::string error;
    EXPECT_TRUE(SceneBuildList::AddTo(engine.Scenes(), libraries.content / "scenes" / "build.json",
                                      libraries.registry, libraries.prefabs, error))
        << error;
}

bool ContentLevelFixture::LoadAt(int index) {
    QX::Controller::Instance->SetCurrentLevel(index);
    std::string error;
    const bool loaded = LoadContentScene("GamePlay", &error);
    EXPECT_TRUE(loaded) << error;
    return loaded && QX::GamePlayManager::Instance;
}

QX::GamePlayManager& ContentLevelFixture::Manager() {
    return *QX::GamePlayManager::Instance;
}

}  // namespace dv::test
