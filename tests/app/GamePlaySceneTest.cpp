/*
 * Plays and inspects the level scene of the real content. The fixture tests load it at a saved
 * level index, then read the manager, its ten level objects and the HUD, or feed taps and signals
 * and let frames pass before checking the result. Layout rules, such as a group for each stop that
 * needs one, are checked on the objects without playing. The last test leaves the fixture aside
 * and has the built-in player go through all ten levels in a separate run of the game.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Text.h"
#include "game/gameplay/EnemyCountChecker.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/gameplay/InputUIHandler.h"
#include "game/gameplay/MoveHeliCopterOnTrigger.h"
#include "game/gameplay/PlayerController.h"
#include "game/gameplay/RayCaster.h"
#include "game/gameplay/WayPointStopper.h"
#include "game/opponents/DroidController.h"
#include "game/opponents/EnemyController.h"
#include "tests/support/ContentLevelFixture.h"
#include "tests/support/GameRun.h"
#include "tests/support/LevelFixture.h"
#include "tests/support/TempDir.h"

namespace dv {
namespace {

// The level scene of the repository's content, with what these tests look for in it.
class GamePlayScene : public test::ContentLevelFixture {
protected:
    // Every T on OBJECT or below it, inactive objects included.
    template <class T>
    static std::vector<T*> AllBelow(const GameObject& object) {
        std::vector<T*> found;
        // True includes inactive objects. Nine of the ten levels are switched off after a load, so
        // a search of active objects would find nothing in them.
        for (GameObject* each : object.SelfAndDescendants(true)) {
            // Takes at most one T from each object, so a second component of the same type on one
            // object is not counted.
            if (T* component = each->GetComponent<T>()) found.push_back(component);
        }
        return found;
    }

    static bool IsInside(const Component& component, const GameObject& level) {
        return component.GetTransform().IsChildOf(level.GetTransform());
    }
};

TEST_F(GamePlayScene, EachSavedLevelIndexSwitchesOnOnlyItsOwnLevelObject) {
    for (int index = 0; index < 10; ++index) {
        SCOPED_TRACE("saved level index " + std::to_string(index));
        // The scene is loaded anew for each index, so pointers taken in one round must not be kept
        // for the next.
        ASSERT_TRUE(LoadAt(index));
        const auto& levels = Manager().Levels;
        ASSERT_EQ(levels.size(), 10u);
        for (int j = 0; j < 10; ++j) {
            ASSERT_TRUE(levels[j]);
            EXPECT_EQ(levels[j]->Name(), "Level" + std::to_string(j + 1)) << "in index order";
            // Reads the object's own switch, so exactly one of the ten may be on.
            EXPECT_EQ(levels[j]->ActiveSelf(), j == index) << levels[j]->Name();
        }
        const GameObject& current = *levels[index];
        // The player, its camera and the shot caster all belong to the level that runs.
        Camera* camera = Camera::Main();
        ASSERT_NE(camera, nullptr);
        EXPECT_TRUE(IsInside(*camera, current));
        // The caster is looked up by name in the scene, and its player and camera must be those of
        // the running level; otherwise shots would be cast from a level that is switched off.
        QX::RayCaster* caster = On<QX::RayCaster>("RayCaster");
        ASSERT_NE(caster, nullptr);
        ASSERT_TRUE(caster->PC);
        EXPECT_TRUE(IsInside(*caster->PC, current));
        EXPECT_EQ(caster->camera.Get(), camera);

        // Indices 0 to 4 and 9 have the first sky, 5 to 8 the second.
        const bool daySky = index < 5 || index == 9;
        const Skybox& expected = daySky ? Manager().sky1 : Manager().sky2;
        EXPECT_EQ(RenderSettings::Active().skybox.top, expected.top);
        EXPECT_EQ(Manager().InGameLevelTxt->text, "LEVEL " + std::to_string(index + 1));
    }
    // The loop compares only the top colour of the sky. Were both skies to share it, those checks
    // would pass with the wrong sky.
    EXPECT_NE(Manager().sky1.top, Manager().sky2.top) << "the two skies differ";
}

TEST_F(GamePlayScene, EveryStopOnEveryRailHasItsGroupGateAndTheFinishHasNone) {
    ASSERT_TRUE(LoadAt(0));
    for (const Ref<GameObject>& levelRef : Manager().Levels) {
        // The scene builds only the level that plays; this test looks into all ten.
        levelRef->BuildDeferredContent();
        const GameObject& level = *levelRef;
        SCOPED_TRACE(level.Name());
        const auto players = AllBelow<QX::PlayerController>(level);
        ASSERT_EQ(players.size(), 1u) << "one player per level";
        const auto& rail = players[0]->playerMovePoints;
        // Checked before the loop over the rail, where i + 1 == rail.size() marks the last point.
        ASSERT_GE(rail.size(), 3u);

        // Keyed by group number. A second gate with the same number is not inserted, so emplace's
        // flag reports it and the first one stays.
        std::map<int, const QX::EnemyCountChecker*> gates;
        for (const QX::EnemyCountChecker* gate : AllBelow<QX::EnemyCountChecker>(level)) {
            EXPECT_TRUE(gates.emplace(gate->SetNum, gate).second) << "two gates " << gate->SetNum;
            int fighters = 0;
            // Only direct children of the gate count as fighters; a soldier nested deeper would
            // leave the count at 0 and fail the test.
            for (const Transform* child : gate->GetTransform().Children()) {
                const GameObject& unit = child->GetGameObject();
                if (unit.GetComponent<QX::EnemyController>() != nullptr ||
                    unit.GetComponent<QX::DroidController>() != nullptr) {
                    ++fighters;
                }
            }
            EXPECT_GT(fighters, 0) << "gate " << gate->SetNum << " opens only on a kill";
        }
        EXPECT_TRUE(gates.contains(0)) << "the group fought before the first move";

        // Stops where a boss set piece waits need no group: the boss's fall ends the level.
        std::vector<Vector3> bossStops;
        for (const auto* piece : AllBelow<QX::MoveHeliCopterOnTrigger>(level)) {
            ASSERT_TRUE(piece->heli);
            ASSERT_TRUE(piece->heliStartPoint && piece->heliMidPoint && piece->heliEndPoint);
            // Set pieces and rail points have no link in the data, so the position is kept and
            // matched to a stop by distance further down.
            if (piece->isLastPoint) bossStops.push_back(piece->GetTransform().Position());
            for (const auto& droid : piece->droids) {
                ASSERT_TRUE(droid);
                // A droid's gate must sit on its direct parent, the same relation as in the
                // fighter count above.
                const auto* gate =
                    droid->GetGameObject().ParentObject()->GetComponent<QX::EnemyCountChecker>();
                ASSERT_NE(gate, nullptr) << "a released droid belongs to a group";
            }
        }

        // Starts with 0 for the group fought before the first move, which has no rail point. A
        // stopper with index 0 therefore fails as a duplicate.
        std::set<int> stops{0};
        for (std::size_t i = 0; i < rail.size(); ++i) {
            ASSERT_TRUE(rail[i]);
            EXPECT_TRUE(IsInside(*rail[i], level));
            const auto* stopper = rail[i]->GetGameObject().GetComponent<QX::WayPointStopper>();
            const bool last = i + 1 == rail.size();
            if (last) {
                ASSERT_NE(stopper, nullptr) << "the rail ends at a stop";
            }
            if (stopper == nullptr) continue;
            // Point 0 may not be a stop, so a stopper there would leave its group without one.
            ASSERT_GT(i, 0u) << "a stopper on the first point is never honoured";
            EXPECT_TRUE(stops.insert(stopper->index).second) << "stop " << stopper->index;
            const Vector3 at = rail[i]->Position();
            bool boss = false;
            // Less than one unit apart counts as the same place, so a set piece need not sit
            // exactly on the rail point.
            for (const Vector3& piece : bossStops) boss = boss || glm::distance(piece, at) < 1.0f;
            // Take a rail of five points with stoppers 1 on the third and 2 on the last: gates 0
            // and 1 must exist and gate 2 must not. With a boss piece at the third point, gate 1
            // must be absent too.
            if (last || boss) {
                // A group here would start the run again after the finish.
                EXPECT_FALSE(gates.contains(stopper->index)) << "stop " << stopper->index;
            } else {
                EXPECT_TRUE(gates.contains(stopper->index)) << "stop " << stopper->index;
            }
        }
        // The reverse check: a gate whose number no stopper carries would be a group the player
        // never halts for.
        for (const auto& [number, gate] : gates) {
            EXPECT_TRUE(stops.contains(number)) << "gate " << number << " is on no stop";
        }
    }
}

TEST_F(GamePlayScene, TapOnTheFirstSoldierSpendsARoundAndHitsItPastTheTutorial) {
    ASSERT_TRUE(LoadAt(0));
    Frames(10);
    GameObject* tutorial = Named("Tutorial");
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->ActiveInHierarchy());
    auto* hud = On<QX::InputUIHandler>("GamePlayPanel");
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->BulletCountText);
    const auto* gate = Manager().Levels[0]->GetTransform().Find("Group0");
    ASSERT_NE(gate, nullptr);
    const Transform* soldier = gate->Find("Soldier1");
    ASSERT_NE(soldier, nullptr);
    auto* enemy = soldier->GetGameObject().GetComponent<QX::EnemyController>();
    ASSERT_NE(enemy, nullptr);
    // Ties the hint to this soldier, so that its closing at the end of the test can be put down to
    // this hit.
    EXPECT_EQ(enemy->tutorial.Get(), tutorial) << "the hint belongs to the first soldier";
    const Transform* spine = soldier->Find("Hips/Spine");
    ASSERT_NE(spine, nullptr);

    // The aim is worked out from the spine's position at this moment, so the tap must follow at
    // once, before more frames move the soldier or the camera.
    TapAt(ScreenPointOf(spine->Position()));
    // The hit is not immediate: the throw needs time to reach the soldier before health and hint
    // are checked.
    Seconds(2.0f);

    EXPECT_EQ(hud->bulletCount, 4);
    // The number and the text on the HUD are separate values, so both are checked.
    EXPECT_EQ(hud->BulletCountText->text, "x4");
    EXPECT_LT(enemy->totalHealth, 100.0f) << "the throw reached the soldier";
    EXPECT_FALSE(tutorial->ActiveInHierarchy()) << "a hit soldier drops its hint";
}

// The phone's back button (Escape) and the app losing the focus pause a level in play as the
// HUD's pause button does; on the open pause panel, back resumes as its resume button does,
// while a lost focus leaves the pause as it is.
TEST_F(GamePlayScene, BackOrFocusLossPausesALevelInPlayAndOnlyBackResumesIt) {
    struct Signal {
        const char* name;
        // A plain function pointer, so the lambdas below may not capture; they get the input as
        // their argument.
        void (*feed)(Input&);
        bool resumesAnOpenPause;
    };
    for (const Signal signal : {Signal{"back", [](Input& in) { in.PressBack(); }, true},
                                Signal{"focus loss", [](Input& in) { in.LoseFocus(); }, false}}) {
        SCOPED_TRACE(signal.name);
        // A fresh load for each signal, since the focus-loss round, if it came first, would leave
        // the level paused.
        ASSERT_TRUE(LoadAt(0));
        Frames(10);
        GameObject* panel = Named("PausePanel");
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(Manager().currentGameState, QX::GameState::Playing);
        EXPECT_FALSE(panel->ActiveInHierarchy());

        // Fetched after the load and used for both signals of this round.
        Input& input = *engine.GetSystem<Input>();
        signal.feed(input);
        Frames(2);
        EXPECT_EQ(Manager().currentGameState, QX::GameState::Pause);
        EXPECT_TRUE(panel->ActiveInHierarchy()) << "the pause panel opens as for a tap";
        EXPECT_TRUE(engine.IsPaused());
        // The pause's interstitial plays over the panel first.
        ASSERT_TRUE(WatchAdvertToTheEnd());
        EXPECT_TRUE(engine.IsPaused()) << "the panel still holds the level";

        // The same signal a second time, now with the pause panel open. It is sent after the
        // advert has ended, so it meets the panel and not the advert.
        signal.feed(input);
        Frames(2);
        const bool resumed = signal.resumesAnOpenPause;
        // After back the panel is closed, the state is Playing and the engine runs; after a lost
        // focus all three stay as they were.
        EXPECT_EQ(panel->ActiveInHierarchy(), !resumed);
        EXPECT_EQ(Manager().currentGameState,
                  resumed ? QX::GameState::Playing : QX::GameState::Pause);
        EXPECT_EQ(engine.IsPaused(), !resumed);
    }
}

// The built-in player, playing through the same taps as a person, wins each of the ten layouts
// in one run of the game binary: every level is winnable as laid out.
TEST(GamePlaySceneLayouts, TheBuiltInPlayerWinsAllTenInARow) {
    const test::TempDir profile{"layouts"};
    const test::GameRun run = test::GameRun::Of(
        "--headless --autoplay 10 --level 0 --seed 7 --profile " + profile.Path().string());
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    std::map<int, std::string> results;
    std::istringstream lines(run.output);
    std::string line;
    while (std::getline(lines, line)) {
        // Comment lines and the column names do not start with a number, so reading the first
        // integer fails and they are skipped.
        std::istringstream fields(line);
        int shown = 0;
        int index = 0;
        std::string result;
        // Keyed by level index, so a repeated index would overwrite its entry; a size of 10
        // therefore means ten different layouts were played.
        if (fields >> shown >> index >> result) results[index] = result;
    }
    ASSERT_EQ(results.size(), 10u) << run.output;
    for (const auto& [index, result] : results) {
        EXPECT_EQ(result, "won") << "level index " << index << "\n" << run.output;
    }
}

}  // namespace
}  // namespace dv
