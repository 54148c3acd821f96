/*
 * Loads the game's real Boot scene through the JSON scene source and checks the services it sets
 * up: their singletons, the level table, the packs, and what stays alive across a scene load. A
 * second scene, written by the fixture into its folder, carries a rival Controller. A load is
 * completed by an engine tick, and some of the work on new objects is done only in the tick after
 * it, so the number of ticks before a check matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/sceneio/ComponentRegistry.h"
#include "engine/sceneio/JsonSceneSource.h"
#include "engine/sceneio/PrefabLibrary.h"
#include "engine/setup/EngineComponents.h"
#include "game/GameComponents.h"
#include "game/frontend/AudioManager.h"
#include "game/frontend/SoundController.h"
#include "game/profile/Controller.h"
#include "game/services/AdMob.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/Data_KV.h"
#include "game/services/firebasecall.h"
#include "tests/support/GameServicesFixture.h"

namespace dv::test {
namespace {

using QX::Controller;

// The game's own boot scene, then a scene of the test's that carries a second Controller.
class BootSceneTest : public GameServicesFixture {
protected:
    // The component types must be registered before a scene is built from them. The second
    // Controller is given a factor of 50 and no packs, unlike the 124 and the twelve packs in
    // Boot, so a value taken over from it would show.
    BootSceneTest() {
        RegisterEngineComponents(registry);
        QX::RegisterGameComponents(registry);
        const auto boot = std::filesystem::path(DV_SOURCE_DIR) / "content/scenes/Boot.json";
        engine.Scenes().AddToBuild("Boot",
                                   std::make_unique<JsonSceneSource>(boot, registry, library));
        std::ofstream(folder / "MainMenu.json") << R"json({"objects": [
            {"name": "MainMenu"},
            {"name": "LateController", "components": [
                {"type": "Controller", "LevelUpFactor": 50, "Packs": []}]}]})json";
        engine.Scenes().AddToBuild("MainMenu", std::make_unique<JsonSceneSource>(
                                                   folder / "MainMenu.json", registry, library));
    }

    // Loading takes effect during the tick, so the active scene's name is read after it; a load
    // that did not happen gives false.
    bool Load(const char* scene) {
        engine.Scenes().Load(scene);
        engine.Tick();
        return engine.Scenes().Active().Name() == scene;
    }

    // The scene sources read these only while building, which ends before the engine goes.
    ComponentRegistry registry;
    // Declared after registry because it is constructed with it.
    PrefabLibrary library{std::filesystem::path(DV_SOURCE_DIR) / "content/prefabs", registry};
};

TEST_F(BootSceneTest, BootCarriesTheServicesWithTheLevelTableAndThePacks) {
    ASSERT_TRUE(Load("Boot"));
    ASSERT_TRUE(Controller::Instance);
    EXPECT_TRUE(QX::AnalyticsManager::instance);
    EXPECT_TRUE(QX::firebasecall::Instance);
    EXPECT_TRUE(QX::SoundController::Instance);
    EXPECT_TRUE(QX::AudioManager::instance);
    engine.Tick();  // Data_KV takes its place when it starts
    EXPECT_TRUE(QX::Data_KV::instance);
    // Both advert facades on one object, the first knowing the second as its own.
    ASSERT_TRUE(QX::AdsManager::Insatance);
    ASSERT_TRUE(QX::AdMob::Instance);
    EXPECT_EQ(&QX::AdsManager::Insatance->GetGameObject(), &QX::AdMob::Instance->GetGameObject());
    EXPECT_TRUE(QX::AdsManager::Insatance->adMob == QX::AdMob::Instance);
    EXPECT_TRUE(mediation->IsInitialized()) << "the facade started the mediation SDK";

    const Controller& controller = *Controller::Instance;
    EXPECT_EQ(controller.LevelUpFactor, 124);
    ASSERT_EQ(controller.levelData.Levels.size(), 10u);
    for (const QX::Level& level : controller.levelData.Levels) {
        EXPECT_GT(level.Reward, 0) << level.Title;
        // RewardSring is the reward with its digits grouped by threes, so a reward of 1000 must
        // read "1,000".
        EXPECT_EQ(level.RewardSring, Controller::GetArrangeAmount(std::to_string(level.Reward)))
            << "the menu shows the level's own reward";
        EXPECT_FALSE(level._enemyData.empty()) << level.Title;
    }

    ASSERT_EQ(controller.Packs.size(), 12u);
    // Sets drop duplicates: twelve packs that leave twelve types and the slots 0 to 11 cannot
    // share either.
    std::set<int> slots;
    std::set<QX::PackType> types;
    for (const QX::Pack& pack : controller.Packs) {
        slots.insert(pack.ID);
        types.insert(pack.Type);
        EXPECT_EQ(pack.Name, QX::PackTypeName(pack.Type));
        EXPECT_GT(pack.Value, 0.0f) << pack.Name;
        const QX::PriceType price = pack.PriceType();
        EXPECT_TRUE(price == QX::PriceType::Cash || price == QX::PriceType::Gold ||
                    price == QX::PriceType::Ad)
            << pack.Name;
        if (price == QX::PriceType::Ad) {
            EXPECT_GE(pack.Price, 1.0f) << pack.Name << ": videos to watch";
        }
    }
    EXPECT_EQ(slots, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})) << "one pack per slot";
    EXPECT_EQ(types.size(), 12u);
}

// The services outlive the level and answer it while it is paused (the pause's interstitial,
// its analytics event): the pause holds none of them.
TEST_F(BootSceneTest, TheServicesItKeepsAcrossLoadsRunWhileALevelIsPaused) {
    ASSERT_TRUE(Load("Boot"));
    engine.Tick();
    const auto& kept = engine.Scenes().Persistent().RootObjects();
    // Beside them, the local advert networks keep their own objects (their tickers, banners).
    std::set<std::string> named;
    for (const GameObject* object : kept) {
        if (!object->Name().starts_with("Local")) named.insert(object->Name());
    }
    EXPECT_EQ(named,
              (std::set<std::string>{"AdManager", "AdsManager", "AnalyticsManager", "AudioManager",
                                     "Controller", "Data_KV", "SoundController", "firebasecall"}));
    // The loop below covers the objects of the local advert networks too, which the comparison of
    // names left out.
    engine.SetPaused(true);
    for (const GameObject* service : kept) {
        EXPECT_FALSE(service->IsHeldByPause()) << service->Name();
    }
}

TEST_F(BootSceneTest, TheFirstControllerOutlivesLoadsAndALaterOneRemovesItsObject) {
    ASSERT_TRUE(Load("Boot"));
    // Keeps hold of the first Controller itself, so that the later checks do not rest on Instance
    // alone. A Ref tests false once its object is destroyed.
    const Ref<Controller> first = Controller::Instance;
    EXPECT_TRUE(gameAnalytics->IsInitialized());
    EXPECT_TRUE(screen.IsKeptAwake());
    // Load has ticked once, and the time-out is still 0; the next tick brings it to 8.
    EXPECT_FLOAT_EQ(watchdog.Timeout(), 0.0f) << "not while waking";
    engine.Tick();
    EXPECT_FLOAT_EQ(watchdog.Timeout(), 8.0f) << "before the first frame";

    ASSERT_TRUE(Load("MainMenu"));
    // Must be looked up between the two ticks: the object exists after the load and is destroyed
    // by the next tick.
    const Ref<GameObject> late = GameObject::Find("LateController");
    engine.Tick();

    EXPECT_FALSE(late) << "the newcomer destroyed its own object";
    ASSERT_TRUE(first) << "kept across the scene load";
    EXPECT_TRUE(Controller::Instance == first);
    // Compares the addresses of the two names, not their text, so that just the same scene object
    // passes.
    EXPECT_EQ(&first->GetGameObject().GetScene()->Name(), &engine.Scenes().Persistent().Name());
    EXPECT_EQ(first->LevelUpFactor, 124);
    EXPECT_EQ(first->levelData.Levels.size(), 10u) << "the first keeps its design data";
    EXPECT_EQ(first->Packs.size(), 12u);
}

}  // namespace
}  // namespace dv::test
