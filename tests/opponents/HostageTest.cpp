/*
 * Follows what a hit on a hostage sets off: the body falls, a delayed friendly-fire loss goes
 * through the level manager, and the fail panel opens with its reason. LoadGroup builds one
 * soldier, two hostages and the manager, and the accessors below it work only after that call. The
 * tests throw at a bone, then step time to either side of the delay, pause in the middle of it, or
 * finish the group to see which hostage cheers.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <glm/geometric.hpp>

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/gameplay/FreezeWhileOpen.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/opponents/RefugeeController.h"
#include "tests/opponents/OpponentLevel.h"

namespace dv::test {
namespace {

using nlohmann::json;
using QX::GameState;

// Path from the hostage's root to the bone that carries the Rigidbody the throws hit.
constexpr const char* kHostageSpine = "Hostage/Hips/Spine";

class HostageTest : public OpponentLevel {
protected:
    // A soldier and two hostages, with the level manager, the player's way to it and its fail
    // panel.
    void LoadGroup() {
        // The panel and both reasons start inactive, so one found active later was switched on by
        // the loss.
        const json manager = {
            {"name", "Manager"},
            {"components",
             {{{"type", "GamePlayManager"},
               {"GameFailPanel", {{"ref", "Manager/FailPanel"}}},
               {"failByDeath", {{"ref", "Manager/FailPanel/ByDeath"}}},
               {"failByFriendlyFire", {{"ref", "Manager/FailPanel/ByFriendlyFire"}}}},
              {{"type", "PanelManager"}}}},
            {"children",
             {{{"name", "FailPanel"},
               {"active", false},
               {"children",
                {{{"name", "ByDeath"}, {"active", false}},
                 {{"name", "ByFriendlyFire"}, {"active", false}}}}}}}};
        // The soldier and the hostages go into the enemy group, while the manager is a root object
        // outside it.
        LoadWith({Unit("Soldier", "Soldier", {2.0f, 0.0f, 10.0f}),
                  Unit("Hostage", "Hostage", {0.0f, 0.0f, 10.0f}),
                  Unit("Hostage", "Hostage2", {-2.0f, 0.0f, 10.0f})},
                 {manager});
    }
    // Dereferenced unchecked, so the named hostage must be in the loaded level.
    static QX::RefugeeController& Hostage(std::string_view name = "Hostage") {
        return *On<QX::RefugeeController>(name);
    }
    static QX::GamePlayManager& Manager() { return *QX::GamePlayManager::Instance; }
    static Rigidbody& Spine() { return *At(kHostageSpine)->GetComponent<Rigidbody>(); }
};

TEST_F(HostageTest, AShotHostageFallsGreyOnceAndTheLevelIsLost) {
    LoadGroup();
    QX::RefugeeController& hostage = Hostage();
    EXPECT_TRUE(hostage.DialoguePanel->ActiveSelf());
    // The body is held kinematic until the hit. The same check turned round after the throw shows
    // that physics has taken it over.
    EXPECT_TRUE(Spine().IsKinematic());
    ThrowAt(kHostageSpine);
    EXPECT_TRUE(hostage.DeathEffectPlayed);
    EXPECT_FALSE(Spine().IsKinematic());
    EXPECT_FALSE(hostage.AC->IsEnabled());
    EXPECT_FALSE(hostage.DialoguePanel->ActiveSelf());
    EXPECT_TRUE(hostage.DeathParticleSystem->IsPlaying());

    // The friendly-fire loss follows a second after the fall.
    Seconds(0.9f);
    // ThrowAt returns once the knife has landed, so time counts from about the hit: 0.9 s is just
    // short of the delay, and 0.9 + 0.2 = 1.1 s is just past it.
    EXPECT_EQ(Manager().currentGameState, GameState::Playing);
    Seconds(0.2f);
    EXPECT_EQ(Manager().currentGameState, GameState::GameEnd);
    EXPECT_TRUE(Named("ByFriendlyFire")->ActiveSelf());
    EXPECT_FALSE(Named("ByDeath")->ActiveSelf());
    Seconds(1.6f);
    EXPECT_TRUE(Named("FailPanel")->ActiveSelf());
    const Color grey{0.5f, 0.5f, 0.5f, 1.0f};
    EXPECT_EQ(hostage.bodyMesh->GetMaterial().GetColor(), grey);
    // Both hostages come from the same prefab, so this catches a grey that spreads from one body's
    // material to the other's.
    EXPECT_NE(Hostage("Hostage2").bodyMesh->GetMaterial().GetColor(), grey);

    // A second shot pushes the body again, with no second death or loss.
    hostage.DeathParticleSystem->Stop();
    // With the first burst stopped and its particles removed, the system can be alive at the end
    // only if the death effect played again.
    hostage.DeathParticleSystem->Clear();
    ThrowAt(kHostageSpine);
    EXPECT_GT(glm::length(Spine().Velocity()), 1.0f);
    EXPECT_FALSE(hostage.DeathParticleSystem->IsAlive());
}

// The pause holds the friendly-fire loss where it was; it is not lost for good, it comes after
// the resume.
TEST_F(HostageTest, APausedLevelIsLostToFriendlyFireOnlyAfterTheResume) {
    LoadGroup();
    GameObject* pausePanel = GameObject::Create("PausePanel");
    // Switched off before the component is added, so that nothing is frozen until the test opens
    // the panel.
    pausePanel->SetActive(false);
    pausePanel->AddComponent<QX::FreezeWhileOpen>();
    ThrowAt(kHostageSpine);
    // As the pause button does.
    Manager().pauseGame();
    pausePanel->SetActive(true);
    // Three seconds is well beyond the one-second delay, so a loss that ignored the pause would
    // have shown by now.
    Seconds(3.0f);
    EXPECT_EQ(Manager().currentGameState, GameState::Pause);
    EXPECT_FALSE(Named("ByFriendlyFire")->ActiveSelf());
    EXPECT_FALSE(Named("FailPanel")->ActiveSelf());

    // As the resume button does.
    Manager().ResumeGame();
    pausePanel->SetActive(false);
    // Polled rather than timed, because part of the delay may have run before the pause. The 2 s
    // limit leaves room for the whole of it.
    EXPECT_TRUE(RunUntil([] { return Manager().currentGameState == GameState::GameEnd; }, 2.0f));
    EXPECT_TRUE(Named("ByFriendlyFire")->ActiveSelf());
    EXPECT_FALSE(Named("ByDeath")->ActiveSelf());
    EXPECT_TRUE(RunUntil([] { return Named("FailPanel")->ActiveSelf(); }, 2.0f));
}

TEST_F(HostageTest, ClearingTheGroupCheersOnlyTheUnhurtHostage) {
    LoadGroup();
    ThrowAt(kHostageSpine);
    // The soldier is the last opponent standing, so this throw clears the group. The hostage has
    // to be hit first, to be already hurt when the cheer comes.
    ThrowAt("Soldier/Hips/Spine/Head");
    EXPECT_FALSE(Hostage("Hostage2").DialoguePanel->ActiveSelf());
    EXPECT_TRUE(Hostage("Hostage2").HappyParticleSystem->IsPlaying());
    EXPECT_FALSE(Hostage().HappyParticleSystem->IsPlaying());
}

}  // namespace
}  // namespace dv::test
