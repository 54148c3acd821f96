/*
 * Registers small scenes built in code and checks how the scene manager switches between them. A
 * load is requested at once but takes effect inside Engine::Tick, so the tests tick before they
 * look at the active scene. The asynchronous form hands back an object that reports progress and
 * failure and can hold back activation. The fixture's SetUp leaves "Boot" active, and each test
 * starts from there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "tests/support/CodeSceneSource.h"
#include "tests/support/LogCapture.h"

namespace dv {
namespace {

class Marker : public Behaviour {};

class SceneLoad : public ::testing::Test {
protected:
    void SetUp() override {
        // The order fixes the build indexes: Boot is 0, MainMenu 1, GamePlay 2, and "Broken"
        // follows as 3.
        for (const char* name : {"Boot", "MainMenu", "GamePlay"}) {
            engine.Scenes().AddToBuild(
                name, std::make_unique<test::CodeSceneSource>([name](Scene& scene, std::string&) {
                    // The object is created in the scene passed in, not in the active one, which
                    // is still the old scene during the build. The captured name points to a
                    // string literal, so it stays valid after the loop.
                    GameObject::Create(std::string(name) + " root", &scene)->AddComponent<Marker>();
                    return true;
                }));
        }
        engine.Scenes().AddToBuild(
            "Broken", std::make_unique<test::CodeSceneSource>([](Scene& scene, std::string& error) {
                // Created before the failure is reported, so a failed build has something to free.
                GameObject::Create("half built", &scene);
                error = "bad field";
                return false;
            }));
        ASSERT_TRUE(engine.Scenes().Load(0));
        engine.Tick();
    }

    std::string ActiveName() { return engine.Scenes().Active().Name(); }

    Engine engine;
};

TEST_F(SceneLoad, LoadsByNameAndByIndexAtTheEndOfTheFrame) {
    EXPECT_EQ(ActiveName(), "Boot");
    EXPECT_EQ(engine.Scenes().Active().BuildIndex(), 0);
    ASSERT_TRUE(SceneManager::LoadScene("GamePlay"));
    EXPECT_EQ(ActiveName(), "Boot");
    engine.Tick();
    EXPECT_EQ(ActiveName(), "GamePlay");
    EXPECT_NE(GameObject::Find("GamePlay root"), nullptr);
    EXPECT_EQ(GameObject::Find("Boot root"), nullptr);
    ASSERT_TRUE(SceneManager::LoadScene(1));
    engine.Tick();
    EXPECT_EQ(ActiveName(), "MainMenu");
}

TEST_F(SceneLoad, AsyncProgressHoldsAtNinetyPercentUntilActivationIsAllowed) {
    auto load = SceneManager::LoadSceneAsync("GamePlay");
    ASSERT_NE(load, nullptr);
    // Set before the first Tick, since otherwise the load could activate during the frames below.
    load->SetAllowSceneActivation(false);
    std::vector<float> progress;
    for (int frame = 0; frame < 20; ++frame) {
        engine.Tick();
        progress.push_back(load->Progress());
    }
    EXPECT_GT(progress.front(), 0.0f);
    // After one frame the load is under way but not yet at the 0.9 where it waits for permission.
    EXPECT_LT(progress.front(), 0.9f);
    EXPECT_FLOAT_EQ(progress.back(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(ActiveName(), "Boot");
    EXPECT_NE(GameObject::Find("Boot root"), nullptr);
    EXPECT_EQ(Object::FindObjectsOfType<Marker>().size(), 1u);  // the new scene still sleeps

    load->SetAllowSceneActivation(true);
    engine.Tick();
    EXPECT_TRUE(load->IsDone());
    EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
    EXPECT_EQ(ActiveName(), "GamePlay");
}

TEST_F(SceneLoad, UnknownSceneIsLoggedAndTheCurrentSceneGoesOn) {
    test::LogCapture capture;
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    // Just four scenes are registered, so index 42 is out of range and gives null like an unknown
    // name.
    EXPECT_EQ(SceneManager::LoadSceneAsync(42), nullptr);
    engine.RunFrames(3);
    EXPECT_EQ(ActiveName(), "Boot");
    EXPECT_TRUE(capture.Contains("Scene 'Nowhere' cannot be loaded"));
    EXPECT_TRUE(capture.Contains("Boot, MainMenu, GamePlay"));
}

TEST_F(SceneLoad, FailedBuildKeepsTheCurrentSceneAndFreesWhatWasBuilt) {
    test::LogCapture capture;
    // Counted before the load, so an equal count afterwards proves that "half built" was freed.
    const std::size_t before = engine.ObjectCount();
    auto load = SceneManager::LoadSceneAsync("Broken");
    engine.RunFrames(5);
    EXPECT_TRUE(load->Failed());
    // A failed load does not count as done, so code waiting on IsDone alone would wait forever; it
    // has to ask Failed as well.
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(ActiveName(), "Boot");
    EXPECT_EQ(engine.ObjectCount(), before);
    EXPECT_TRUE(capture.Contains("Loading scene 'Broken' failed: bad field"));
    // The failed load no longer blocks the next one.
    ASSERT_TRUE(SceneManager::LoadScene("MainMenu"));
    engine.Tick();
    EXPECT_EQ(ActiveName(), "MainMenu");
}

TEST_F(SceneLoad, LoadedListenersHearEachActivation) {
    std::vector<std::string> heard;
    // Added after SetUp has activated Boot, so the first scene heard is MainMenu.
    engine.Scenes().AddLoadedListener([&](Scene& scene) { heard.push_back(scene.Name()); });
    SceneManager::LoadScene("MainMenu");
    engine.Tick();
    SceneManager::LoadScene("GamePlay");
    engine.Tick();
    EXPECT_EQ(heard, (std::vector<std::string>{"MainMenu", "GamePlay"}));
}

}  // namespace
}  // namespace dv
