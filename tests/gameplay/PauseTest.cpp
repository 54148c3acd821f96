#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/gameplay/PlayerController.h"
#include "game/opponents/EnemyController.h"
#include "tests/support/ContentLevelFixture.h"

namespace dv::test {
namespace {

using QX::GameState;

// The second layout: a soldier of its first group walks up to the player once knocked down.
constexpr int kLevelIndex = 1;

struct Pose {
    Vector3 position;
    Quaternion rotation;
    bool operator==(const Pose&) const = default;
};

// The repository's level scene, paused and resumed as a player does it.
class PausedLevel : public ContentLevelFixture {
protected:
    const GameObject& Level() const { return *Manager().Levels[kLevelIndex]; }
    QX::PlayerController& Player() const {
        return *Level().GetComponentsInChildren<QX::PlayerController>().front();
    }
    std::vector<QX::EnemyController*> Soldiers() const {
        return Level().GetComponentsInChildren<QX::EnemyController>();
    }
    // Where every object of the level stands, its ragdoll parts and the player included.
    std::vector<Pose> Poses() const {
        std::vector<Pose> poses;
        for (const GameObject* object : Level().SelfAndDescendants(true)) {
            poses.push_back({object->GetTransform().Position(), object->GetTransform().Rotation()});
        }
        return poses;
    }
    // The objects of the level that stand elsewhere than in HELD.
    std::vector<std::string> MovedSince(const std::vector<Pose>& held) const {
        const std::vector<GameObject*> objects = Level().SelfAndDescendants(true);
        const std::vector<Pose> now = Poses();
        std::vector<std::string> moved;
        for (std::size_t i = 0; i < objects.size() && i < held.size(); ++i) {
            if (!(now[i] == held[i])) moved.push_back(objects[i]->Name());
        }
        return moved;
    }
    bool AnySoldierWalks() const {
        for (const QX::EnemyController* soldier : Soldiers()) {
            if (soldier->Walking) return true;
        }
        return false;
    }
    // The phone's back button, and the frames it takes to act.
    void Back() {
        engine.GetSystem<Input>()->PressBack();
        Frames(2);
    }
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    static bool PauseIsOpen() { return Named("PausePanel")->ActiveInHierarchy(); }
};

// A soldier walking up to the player: ten seconds behind the pause panel cost nothing, the
// back button resumes, and the walk, the strikes and the loss go on from where they stood.
TEST_F(PausedLevel, NothingMovesOrStrikesBehindThePausePanelAndBackResumesWhereItStood) {
    ASSERT_TRUE(LoadAt(kLevelIndex));
    Frames(10);
    // A knocked-down soldier of the first group gets up and walks to the player.
    const Transform* spine = Level().GetTransform().Find("Group0/Soldier1/Hips/Spine");
    ASSERT_NE(spine, nullptr);
    TapAt(ScreenPointOf(spine->Position()));
    ASSERT_TRUE(RunUntil([this] { return AnySoldierWalks(); }, 6.0f));
    Seconds(1.0f);
    const QX::PlayerController& player = Player();
    ASSERT_EQ(player.damageCount, 0);
    const float timeScale = Time::TimeScale();

    Back();
    ASSERT_EQ(Manager().currentGameState, GameState::Pause);
    ASSERT_TRUE(PauseIsOpen());
    const std::vector<Pose> held = Poses();
    Seconds(10.0f);
    EXPECT_EQ(MovedSince(held), std::vector<std::string>{}) << "moved while paused";
    EXPECT_EQ(player.damageCount, 0) << "a strike landed while paused";
    EXPECT_EQ(Manager().currentGameState, GameState::Pause);
    EXPECT_FALSE(Named("FailPanel")->ActiveSelf());
    EXPECT_FLOAT_EQ(Time::TimeScale(), timeScale) << "the pause leaves the clock alone";

    Back();
    EXPECT_FALSE(PauseIsOpen());
    EXPECT_FALSE(engine.IsPaused());
    EXPECT_EQ(Manager().currentGameState, GameState::Playing);
    Seconds(0.2f);
    EXPECT_FALSE(MovedSince(held).empty()) << "the level goes on after the resume";

    // The strikes that were coming come now, and with the third the loss and its panel.
    EXPECT_TRUE(RunUntil([] { return Manager().currentGameState == GameState::GameEnd; }, 12.0f));
    EXPECT_EQ(player.damageCount, 3);
    EXPECT_TRUE(RunUntil([] { return Named("FailPanel")->ActiveSelf(); }, 3.0f));
}

}  // namespace
}  // namespace dv::test
