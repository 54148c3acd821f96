/*
 * Prepares the game as the boot scene would and then lets a test load and operate the real level
 * scene. The constructor spawns the Controller with the level table read from Boot.json, starts
 * the services and adverts, and registers the build list's scenes. A test calls LoadAt first;
 * Manager and the canvas helpers then work on the loaded scene, with canvas parts addressed by
 * path.
 */
#include "tests/support/ContentLevelFixture.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/sceneio/SceneBuildList.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/profile/Controller.h"
#include "tests/support/LevelLibraries.h"

namespace dv::test {

namespace {
// The build list's readers: every component the app registers and the content's prefabs. The
// scenes built from them point into them, so they outlive every test's engine.
LevelLibraries& BuildListLibraries() {
    // Built on first use and shared by the tests of the process, so the content is read once.
    static LevelLibraries libraries(std::filesystem::path(DV_SOURCE_DIR) / "content");
    return libraries;
}

// The level table the boot scene gives its Controller.
std::vector<QX::Level> BootLevelTable(const std::filesystem::path& content) {
    std::ifstream file(content / "scenes" / "Boot.json");
    const nlohmann::json boot = nlohmann::json::parse(file);
    std::vector<QX::Level> levels;
    for (const nlohmann::json& object : boot.at("objects")) {
        for (const nlohmann::json& component :
             object.value("components", nlohmann::json::array())) {
            // Components without a type, or with another one, are passed over; a Controller
            // without levelData throws through at().
            if (component.value("type", "") != "Controller") continue;
            for (const nlohmann::json& row : component.at("levelData").at("Levels")) {
                QX::Level level;
                level.Title = row.value("Title", "");
                level.RewardSring = row.value("RewardSring", "");
                level.Reward = row.value("Reward", 0);
                // Only the number of enemy entries is carried over: a row listing three gives
                // three default-constructed ones.
                level._enemyData.resize(row.value("_enemyData", nlohmann::json::array()).size());
                levels.push_back(level);
            }
        }
    }
    return levels;
}
}  // namespace

ContentLevelFixture::ContentLevelFixture() {
    Spawn<QX::Controller>("Controller")->levelData.Levels =
        BootLevelTable(BuildListLibraries().content);
    EXPECT_TRUE(StartServices());
    EXPECT_TRUE(StartAdverts());
    ::dv::test::LevelLibraries& libraries = BuildListLibraries();
    std::string error;
    // The EXPECT form is used because a constructor cannot contain ASSERT macros; a failure is
    // recorded and construction goes on.
    EXPECT_TRUE(SceneBuildList::AddTo(engine.Scenes(), libraries.content / "scenes" / "build.json",
                                      libraries.registry, libraries.prefabs, error))
        << error;
}

bool ContentLevelFixture::LoadAt(int index) {
    // Set before the load, so the index is already in place when the scene's components wake.
    QX::Controller::Instance->SetCurrentLevel(index);
    std::string error;
    const bool loaded = LoadContentScene("GamePlay", &error);
    EXPECT_TRUE(loaded) << error;
    // A scene can load without its manager having woken, so both are required.
    return loaded && QX::GamePlayManager::Instance;
}

QX::GamePlayManager& ContentLevelFixture::Manager() {
    // Dereferenced unchecked: call it only after LoadAt has returned true.
    return *QX::GamePlayManager::Instance;
}

GameObject* ContentLevelFixture::CanvasPart(std::string_view path) {
    GameObject* canvas = Named("Canvas");
    if (canvas == nullptr) return nullptr;
    // The path starts below the canvas, so it must not begin with "Canvas" itself.
    Transform* found = canvas->GetTransform().Find(path);
    return found != nullptr ? &found->GetGameObject() : nullptr;
}

bool ContentLevelFixture::Shown(std::string_view path) {
    const GameObject* part = CanvasPart(path);
    return part != nullptr && part->ActiveInHierarchy();
}

void ContentLevelFixture::Press(std::string_view path) {
    const GameObject* part = CanvasPart(path);
    // This ends Press but not the calling test, which goes on with a recorded failure.
    ASSERT_NE(part, nullptr) << path;
    const auto* rect = part->GetComponent<RectTransform>();
    ASSERT_NE(rect, nullptr) << path;
    // The tap goes to a screen position and not to the object, so whatever covers the part there
    // can receive it instead.
    TapAt(rect->ScreenRect().Center());
}

bool ContentLevelFixture::FramesUntilScene(std::string_view name, float seconds) {
    // The fraction is cut off: 0.99 s allows 59 frames.
    const int limit = static_cast<int>(seconds * 60.0f);
    for (int frame = 0; frame < limit && engine.Scenes().Active().Name() != name; ++frame) {
        engine.Tick();
    }
    if (engine.Scenes().Active().Name() != name) return false;
    engine.Tick();
    return true;
}

}  // namespace dv::test
