/*
 * Checks the scripted pieces of a level by loading tiny scenes built from JSON, running the engine
 * loop for a counted number of frames or seconds, and reading back the resulting component state.
 * Tests with a table of cases load the level again for each row, so pointers and references found
 * in one row must not be kept for the next. The pit and helicopter tests need the full player
 * level for its throws and its run; the others load bare props. Expected values rest on a step of
 * 1/60 s, so thirty frames count as half a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/animation/TimelineAsset.h"
#include "engine/core/Prefab.h"
#include "engine/core/Rotation.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/storage/SavedData.h"
#include "game/gameplay/EnvPatchHandler.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/gameplay/LoadCurrentLevel.h"
#include "game/gameplay/TimelineSpeed.h"
#include "game/gameplay/WaterOffSet.h"
#include "game/opponents/EnemyController.h"
#include "game/opponents/EnemyFillBar.h"
#include "tests/gameplay/PlayerLevel.h"

namespace dv::test {
namespace {

using nlohmann::json;
using QX::EnemyController;

// LoadProps passes through to the flow level loader and returns its success, which callers must
// assert before looking up any object, since the lookups are dereferenced without a check.
class SetPieceTest : public PlayerLevel {
protected:
    // Loads the flow level with OBJECTS and nothing else of the player's.
    bool LoadProps(const json& objects) { return LoadFlowLevel(0, 0, objects); }

    // Compares by distance, not per component, so the error on all three axes together must stay
    // under a millimetre.
    static bool Near(const Vector3& a, const Vector3& b) { return glm::length(a - b) < 1e-3f; }
};

// killsCounted is the total on the kill bar at the end of the row, including a kill made by the
// shot before the fall.
struct FallCase {
    const char* name;
    bool shotFirst;
    int killsCounted;
};

// A pit trigger below the ground: soldiers dropped into it die there, counted once.
TEST_F(SetPieceTest, ASoldierFallingIntoThePitDiesAndOnlyALivingOneIsCounted) {
    // Both rows expect 1, for different reasons: the living soldier is counted by the pit, the
    // other by the shot that killed him, and his fall must not raise the count to 2.
    const FallCase cases[] = {{"alive", false, 1}, {"shot dead before", true, 1}};
    // The box is 4 high around y = -20, so it spans -22 to -18. A limb dropped by 21 ends inside
    // it if it started between -1 and 3, which covers a soldier standing on the ground.
    const json pit = R"({"name": "Pit", "position": [0, -20, 6],
                         "components": [{"type": "BoxCollider", "size": [20, 4, 20], "isTrigger": true},
                                        {"type": "FallChecker"}]})"_json;
    const json bar = R"({"name": "KillBar", "components": [{"type": "EnemyFillBar"}]})"_json;
    for (const FallCase& row : cases) {
        SCOPED_TRACE(row.name);
        // A single rail point gives the player a path to resume, so followOnPath can show whether
        // a death released the run.
        const std::vector<json> points = {RailPoint("P0", {0, 0, 4})};
        ASSERT_TRUE(LoadPlayerLevel(
            {pit, bar, Rail(points), Group("Group0", 0, {Soldier("Group0/S", {0, 0, 6})})},
            {{"playerMovePoints", RailRefs(points)}}));
        GameObject& soldier = *Named("S");
        // The shot kills the last soldier of the stop and so releases the run by itself. The test
        // waits for that and then clears the flag; otherwise the final check could not tell the
        // shot's release from one caused by the pit.
        if (row.shotFirst) {
            ASSERT_TRUE(ThrowAndLand(soldier.GetTransform().Find("Head")->GetGameObject()));
            ASSERT_GT(RunUntil([] { return Player().followOnPath; }, 1.5f), 0.0f);
            Player().followOnPath = false;
        }
        // Body and head are separate rigid bodies and both are dropped, so the pit is entered
        // twice by one soldier. The count of 1 therefore also shows that a second limb adds
        // nothing.
        for (const char* part : {"Body", "Head"}) {
            Transform& limb = *soldier.GetTransform().Find(part);
            limb.GetComponent<Rigidbody>()->MovePosition(limb.Position() - Vector3(0, 21, 0));
        }
        Frames(3);
        EXPECT_FLOAT_EQ(On<EnemyController>("S")->totalHealth, 0.0f);
        EXPECT_EQ(QX::EnemyFillBar::instance->count, row.killsCounted);
        // 0.7 s of game time, the first 0.2 real seconds of it slowed by the kill.
        Seconds(0.6f);
        // At the kill's time scale of 0.35, the first 0.2 real seconds give 0.07 s of game time.
        // After 0.6 s the clock has reached about 0.47 of the 0.7 s, so the run must still be
        // waiting.
        EXPECT_FALSE(Player().followOnPath);
        Seconds(0.4f);
        // After a full second the living soldier's row has about 0.87 s of game time behind it and
        // the run is on again. In the other row the soldier was dead before he fell, so the flag
        // cleared above must stay cleared.
        EXPECT_EQ(Player().followOnPath, !row.shotFirst);
    }
}

// Follows one chain from start to finish: the run carries the player into the trigger, the trigger
// swaps the weapon and sends the helicopter off, its arrival at the mid point fires the shot, and
// the hit leads to the win. Each wait starts where the previous one ended, so the order of the
// checks matters.
TEST_F(SetPieceTest, TheLastHelicopterTriggerArmsTheLauncherAndItsAutoShotBringsTheBossDown) {
    // The body starts kinematic and without gravity, so it can be moved along its path and hangs
    // in the air. Both settings flip when it is hit, which is how the test recognises the fall.
    const json heli = R"({"name": "Heli", "tag": "Boss", "position": [10, 6, 20],
                          "components": [{"type": "Rigidbody", "isKinematic": true, "useGravity": false},
                                         {"type": "BoxCollider", "size": [2, 1.5, 4]},
                                         {"type": "MeshRenderer", "mesh": "Box", "color": "#556B2F"}]})"_json;
    // The trigger is 1 deep around z = 2.5, so it covers z from 2 to 3, ahead of the first rail
    // point at z = 4. The player crosses it while running there.
    const json trigger = R"({"name": "HeliTrigger", "position": [0, 1, 2.5],
        "components": [{"type": "BoxCollider", "size": [4, 4, 1], "isTrigger": true},
                       {"type": "MoveHeliCopterOnTrigger", "heli": {"ref": "Heli"},
                        "heliStartPoint": {"ref": "HeliPath/Start"}, "heliMidPoint": {"ref": "HeliPath/Mid"},
                        "heliEndPoint": {"ref": "HeliPath/End"}, "isLastPoint": true}]})"_json;
    const json path = R"({"name": "HeliPath", "children": [
        {"name": "Start", "position": [12, 6, 22]}, {"name": "Mid", "position": [0, 5, 15]},
        {"name": "End", "position": [-12, 6, 22]}]})"_json;
    const std::vector<json> points = {RailPoint("P0", {0, 0, 4}), RailPoint("P1", {0, 0, 5})};
    ASSERT_TRUE(LoadPlayerLevel({heli, trigger, path, Rail(points)},
                                {{"playerMovePoints", RailRefs(points)}}));
    Player().MoveForward();
    ASSERT_GT(RunUntil([] { return PlayerPart("Main Camera/Hand/Bazooka")->ActiveSelf(); }, 2.0f),
              0.0f);
    EXPECT_FALSE(PlayerPart("Main Camera/Hand/Knife")->ActiveSelf());
    ASSERT_NE(Player().KnifeTemplate, nullptr);
    // The launcher has to replace what is thrown as well as what is shown in the hand: the
    // template for the next projectile must now be the rocket.
    EXPECT_EQ(Player().KnifeTemplate->Name(), "Rocket");

    // Three seconds to the mid point, where the player throws at the helicopter.
    const float flyIn = RunUntil([] { return Manager().NumberOfShotsFired == 1; }, 4.0f);
    EXPECT_NEAR(flyIn, 3.0f, 0.1f);
    // The pointer is fetched once and captured by the lambda below, which polls it while the
    // rocket is in flight. It stays usable because the helicopter is knocked down, not destroyed.
    auto* body = Named("Heli")->GetComponent<Rigidbody>();
    ASSERT_GT(RunUntil([body] { return !body->IsKinematic(); }, 2.0f), 0.0f);
    EXPECT_TRUE(body->UseGravity());
    const Color burnt = On<MeshRenderer>("Heli")->GetMaterial().GetColor();
    // Colour channels are not negative here, so a sum of zero means that red, green and blue are
    // each zero: the hull has turned black.
    EXPECT_FLOAT_EQ(burnt.r + burnt.g + burnt.b, 0.0f);
    EXPECT_EQ(Manager().NumberOfShotsHit, 1);

    // The finish follows one real second after the hit, the win panel after the win animation.
    const float finish = RunUntil([] { return Player().PlayerAnimator->GetBool("Win"); }, 2.0f);
    EXPECT_NEAR(finish, 1.0f, 0.05f);
    EXPECT_GT(RunUntil([] { return IsActive("WinPanel"); }, 3.0f), 0.0f);
}

// A timeline of ten seconds with nothing on it: only its clock is watched.
const TimelineAsset kLongTimeline{"Long", 10.0f, {}};

// Starts the director before the override exists, so the override has to change a timeline that is
// already playing. A row with speed 0 covers a timeline that must stand still without being
// stopped.
TEST_F(SetPieceTest, ATimelineRunsAtTheOverriddenSpeedFromTheFirstFrame) {
    const float speeds[] = {0.5f, 2.0f, 0.0f};
    for (const float speed : speeds) {
        SCOPED_TRACE("speed " + std::to_string(speed));
        ASSERT_TRUE(LoadProps(json::array()));
        GameObject* cutscene = GameObject::Create("Timeline");
        auto* director = cutscene->AddComponent<PlayableDirector>();
        director->SetTimeline(&kLongTimeline);
        director->Play();
        auto* override = cutscene->AddComponent<QX::TimelineSpeed>();
        // The speed is assigned after AddComponent returns, so it takes effect only if the
        // component reads it later, once frames run. Reading it while being added would pick up
        // the default.
        override->newSpeed = speed;
        Frames(30);
        EXPECT_EQ(override->pd.Get(), director);
        EXPECT_FLOAT_EQ(director->Speed(), speed);
        // Thirty frames are 0.5 s, giving 0.25, 1.0 and 0 on the timeline's clock. One first frame
        // at normal speed would put the 0.5 row off by about 0.008, far beyond the tolerance.
        EXPECT_NEAR(director->Time(), 0.5 * speed, 1e-4);
    }
}

// passerTag is what the walking body carries and playerTag what the gate looks for. The patch
// comes on when the two agree and the gate has not been used up beforehand.
struct PatchCase {
    const char* name;
    const char* passerTag;
    const char* playerTag;  // null: the component's default
    bool once;              // Once as placed
    bool switchesOn;
};

// A gate across the path and a body walking through it; the patch beyond it starts hidden.
TEST_F(SetPieceTest, APatchOfSceneryComesOnWhenThePlayerFirstPassesAndOnlyThen) {
    const PatchCase cases[] = {
        {"the player's action body", "Action", nullptr, false, true},
        {"another tag", "Player", nullptr, false, false},
        {"a tag of the designer's", "Player", "Player", false, true},
        {"placed as already done", "Action", nullptr, true, false},
    };
    for (const PatchCase& row : cases) {
        SCOPED_TRACE(row.name);
        json handler = {
            {"type", "EnvPatchHandler"}, {"EnvPatch", {{"ref", "Patch"}}}, {"Once", row.once}};
        // The key is left out when the row has no tag, so the component keeps its own default. The
        // first two rows together show that this default accepts "Action" and refuses "Player".
        if (row.playerTag != nullptr) handler["Player_tag"] = row.playerTag;
        // The gate is 1 deep around z = 5, so the passer starting at z = 0 is well outside it and
        // enters when moved to its centre.
        const json gate = {
            {"name", "Gate"},
            {"position", {0, 1, 5}},
            {"components",
             {{{"type", "BoxCollider"}, {"size", {6, 3, 1}}, {"isTrigger", true}}, handler}}};
        const json patch = {{"name", "Patch"}, {"active", false}};
        const json passer = {
            {"name", "Passer"},
            {"tag", row.passerTag},
            {"position", {0, 1, 0}},
            {"components",
             {{{"type", "Rigidbody"}, {"useGravity", false}}, {{"type", "BoxCollider"}}}}};
        ASSERT_TRUE(LoadProps(json::array({gate, patch, passer})));
        auto* body = On<Rigidbody>("Passer");
        body->MovePosition({0, 1, 5});
        Frames(3);
        EXPECT_EQ(IsActive("Patch"), row.switchesOn);
        // A gate that has done its work switches its own object off, so its active state is the
        // opposite of the patch's. A gate that refuses the passer stays on.
        EXPECT_EQ(Named("Gate")->ActiveSelf(), !row.switchesOn);
        EXPECT_EQ(On<QX::EnvPatchHandler>("Gate")->Once, row.switchesOn || row.once);
        if (!row.switchesOn) continue;

        // Put back in place and passed again, the gate has done its work.
        Named("Patch")->SetActive(false);
        // The body leaves while the gate is still off, and the gate is switched on before the body
        // returns. The second pass is thus a fresh entry, and what holds the patch back is Once,
        // not a missing contact.
        body->MovePosition({0, 1, 0});
        Frames(3);
        Named("Gate")->SetActive(true);
        body->MovePosition({0, 1, 5});
        Frames(3);
        EXPECT_FALSE(IsActive("Patch"));
        EXPECT_TRUE(Named("Gate")->ActiveSelf());
    }
}

// The speed is text so that null can stand for "not set"; a plain number would leave no way to
// leave the key out. It is converted with std::stof when the scene is built.
struct WaterCase {
    const char* name;
    const char* speed;  // null: the default
    float perSecond;
    bool namesOtherRenderer;
};

TEST_F(SetPieceTest, WaterScrollsItsTextureSidewaysWithTheTimeSinceStart) {
    const WaterCase cases[] = {
        {"default speed, own renderer", nullptr, 0.5f, false},
        {"fast, own renderer", "2", 2.0f, false},
        {"backwards, a renderer elsewhere", "-1", -1.0f, true},
    };
    for (const WaterCase& row : cases) {
        SCOPED_TRACE(row.name);
        json scroller = {{"type", "WaterOffSet"}};
        if (row.speed != nullptr) scroller["scrollSpeed"] = std::stof(row.speed);
        if (row.namesOtherRenderer) scroller["rend"] = {{"ref", "Lake"}};
        const json water = {
            {"name", "Water"},
            {"components",
             {{{"type", "MeshRenderer"}, {"mesh", "Plane"}, {"texture", "Ripples"}}, scroller}}};
        const json lake = {{"name", "Lake"},
                           {"components", {{{"type", "MeshRenderer"}, {"mesh", "Plane"}}}}};
        ASSERT_TRUE(LoadProps(json::array({water, lake})));
        // The roles swap with the row: when the scroller names the lake's renderer, the one on its
        // own object becomes the renderer that must stay still.
        MeshRenderer& scrolled = *On<MeshRenderer>(row.namesOtherRenderer ? "Lake" : "Water");
        MeshRenderer& still = *On<MeshRenderer>(row.namesOtherRenderer ? "Water" : "Lake");
        Seconds(1.0f);
        const Vector2 before = scrolled.GetMaterial().MainTextureOffset();
        // The offset is compared with the game clock times the speed, not with a flat one second,
        // so it must follow the time since start exactly. At speed 2 it passes 1, so it is not
        // wrapped into the range 0 to 1.
        EXPECT_FLOAT_EQ(before.x, Time::GameTime() * row.perSecond);
        Seconds(2.0f);
        const Vector2 after = scrolled.GetMaterial().MainTextureOffset();
        // Two more seconds move the texture by 1, 4 and -2 in the three rows. Taking the
        // difference removes whatever time had passed before the first reading.
        EXPECT_NEAR(after.x - before.x, 2.0f * row.perSecond, 1e-3f);
        EXPECT_FLOAT_EQ(after.y, 0.0f);
        EXPECT_FLOAT_EQ(still.GetMaterial().MainTextureOffset().x, 0.0f);
        EXPECT_EQ(On<MeshRenderer>("Water")->GetMaterial().GetMainTexture(), MainTexture::Ripples);
    }
}

struct RotorCase {
    const char* name;
    Vector3 degreesPerSecond;
    Vector3 turnedBy;  // Euler degrees after half a second
};

// Rotors mounted on a helicopter banked 90 degrees: each spins about its own axes, not the world's.
TEST_F(SetPieceTest, RotorsSpinAboutTheirOwnAxesByDegreesPerSecondOfFrameTime) {
    // Half a second halves the rates: 600 degrees per second become 300, -90 become -45 and 120
    // become 60. The parked row guards against any turn that does not come from the rates.
    const RotorCase cases[] = {
        {"main rotor", {0, 600, 0}, {0, 300, 0}},
        {"tail rotor", {-90, 0, 0}, {-45, 0, 0}},
        {"about z", {0, 0, 120}, {0, 0, 60}},
        {"parked", {0, 0, 0}, {0, 0, 0}},
    };
    const Quaternion mounted = Rotation::Euler(10, 0, 0);
    for (const RotorCase& row : cases) {
        SCOPED_TRACE(row.name);
        // The rotor is loaded inactive so that its mounted pose can be read before it turns and
        // the thirty frames count from the moment it is switched on.
        const json rotor = {{"name", "Rotor"},
                            {"active", false},
                            {"rotation", {10, 0, 0}},
                            {"components",
                             {{{"type", "HeliRotorController"},
                               {"Rotationxaxis", row.degreesPerSecond.x},
                               {"Rotationyaxis", row.degreesPerSecond.y},
                               {"Rotationzaxis", row.degreesPerSecond.z}}}}};
        const json heli = {{"name", "Heli"}, {"rotation", {0, 0, 90}}, {"children", {rotor}}};
        ASSERT_TRUE(LoadProps(json::array({heli})));
        Transform& spun = Named("Rotor")->GetTransform();
        const Quaternion start = spun.LocalRotation();
        ASSERT_LT(Rotation::Angle(start, mounted), 0.01f);
        spun.GetGameObject().SetActive(true);
        Frames(30);
        // The turn is multiplied on the right of the mounting, which applies it about the rotor's
        // own tilted axes; on the left it would be about the parent's. The main rotor turns 10
        // degrees per frame, so one frame too many or too few breaks the 0.05 degree limit.
        EXPECT_LT(Rotation::Angle(spun.LocalRotation(), mounted * Rotation::Euler(row.turnedBy)),
                  0.05f);
    }
}

struct OrbitCase {
    const char* name;
    bool test1, test2;
    Vector3 offset;  // from the target after one second at 90 degrees per second
};

TEST_F(SetPieceTest, TheTestRotatorCirclesItsTargetAboutTheWorldUpOrForwardAxis) {
    // The rotator starts 3 along x from its target. A quarter turn about up takes that offset to
    // -3 on z, and about forward to +3 on y; with both flags off it must not move.
    const OrbitCase cases[] = {
        {"about up", true, false, {0, 0, -3}},
        {"about forward", false, true, {0, 3, 0}},
        {"neither", false, false, {3, 0, 0}},
    };
    const Vector3 centre{0, 2, 10};
    for (const OrbitCase& row : cases) {
        SCOPED_TRACE(row.name);
        const json target = {{"name", "Pivot"}, {"position", {centre.x, centre.y, centre.z}}};
        // Switched on after loading, so that the second counts from a known frame.
        const json rotator = {{"name", "Rotator"},
                              {"active", false},
                              {"position", {centre.x + 3, centre.y, centre.z}},
                              {"components",
                               {{{"type", "Test"},
                                 {"target", {{"ref", "Pivot"}}},
                                 {"Rotate_Speed", 90},
                                 {"Test1", row.test1},
                                 {"Test2", row.test2}}}}};
        ASSERT_TRUE(LoadProps(json::array({target, rotator})));
        Named("Rotator")->SetActive(true);
        // Sixty frames at 1.5 degrees each make the 90 degrees. A single missed frame would leave
        // the rotator about 0.08 away from the expected point, well over what Near allows.
        Frames(60);
        const Vector3 reached = Named("Rotator")->GetTransform().Position() - centre;
        EXPECT_TRUE(Near(reached, row.offset))
            << reached.x << ", " << reached.y << ", " << reached.z;
    }
}

// A path placed under a moving piece: the designer's pose must hold once play starts.
TEST_F(SetPieceTest, APathLeavesItsParentKeepingItsWorldPoseWhenSwitchedOn) {
    const bool startsActive[] = {true, false};
    for (const bool active : startsActive) {
        SCOPED_TRACE(active ? "active at load" : "switched on later");
        const json path = {{"name", "Path"},
                           {"active", active},
                           {"position", {0, 0, 2}},
                           {"rotation", {0, 30, 0}},
                           {"components", {{{"type", "PathController"}}}},
                           {"children", {{{"name", "Point"}, {"position", {0, 0, 4}}}}}};
        const json carrier = {{"name", "Carrier"},
                              {"position", {10, 1, 0}},
                              {"rotation", {0, 90, 0}},
                              {"children", {path}}};
        ASSERT_TRUE(LoadProps(json::array({carrier})));
        Transform& moved = Named("Path")->GetTransform();
        // A path active at load has already left its parent by now, while an inactive one still
        // hangs under the carrier until it is switched on.
        EXPECT_EQ(moved.Parent() != nullptr, !active);
        if (!active) moved.GetGameObject().SetActive(true);
        EXPECT_EQ(moved.Parent(), nullptr);
        // The carrier's 90 degree turn about y maps the local +z onto world +x, so the path's 2
        // along z is added to x: 10 + 2 = 12. The headings add up as well, 90 + 30 = 120.
        EXPECT_TRUE(Near(moved.Position(), {12, 1, 0})) << moved.Position().x;
        EXPECT_LT(Rotation::Angle(moved.Rotation(), Rotation::Euler(0, 120, 0)), 0.01f);
        // Its children came along; the carrier now moves alone.
        const Vector3 point = Named("Point")->GetTransform().Position();
        // Moving the old parent is the real proof of independence: a path still attached, or a
        // point left behind under the carrier, would shift with it.
        Named("Carrier")->GetTransform().SetPosition({-5, 0, 0});
        EXPECT_TRUE(Near(Named("Path")->GetTransform().Position(), {12, 1, 0}));
        EXPECT_TRUE(Near(Named("Point")->GetTransform().Position(), point));
    }
}

struct LoaderCase {
    const char* name;
    int saved;  // -1: nothing saved
    const char* scene;
};

// Build index 0 is the level itself here, 1 the menu.
TEST_F(SetPieceTest, TheOlderLoaderStartsTheSceneOfTheSavedLevelNumber) {
    const LoaderCase cases[] = {
        {"nothing saved: 1", -1, "MainMenu"},
        {"saved 1", 1, "MainMenu"},
        {"saved 0", 0, "GamePlay"},
    };
    for (const LoaderCase& row : cases) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(LoadProps(json::array()));
        AddContentSceneToBuild("MainMenu");
        // The saved number is used as a build index, so the expected scene names hold only if the
        // menu really sits at index 1.
        ASSERT_EQ(engine.Scenes().IndexOf("MainMenu"), 1);
        // The key is removed before each row, so that the first row really runs with nothing saved
        // and falls back to level 1.
        SavedData::DeleteKey("levelno");
        if (row.saved >= 0) SavedData::SetInt("levelno", row.saved);
        GameObject::Create("Loader")->AddComponent<QX::LoadCurrentLevel>();
        Frames(1);
        EXPECT_EQ(engine.Scenes().Active().Name(), row.scene);
        // For the row that saves 0 the scene name is the same before and after, so the name alone
        // proves nothing. The loader object was created by hand and is not in the scene's content;
        // its absence shows that the scene was loaded again.
        EXPECT_EQ(Named("Loader"), nullptr) << "the scene was loaded afresh";
    }
}

}  // namespace
}  // namespace dv::test

namespace dv::test {
namespace {

struct FogCase {
    const char* name;
    float start;
    float end;
    float expectedStart;
    float expectedEnd;
};

// Two places in one scene: whichever level is switched on last sets how far the player sees.
TEST_F(SetPieceTest, ALevelSwitchedOnBringsItsOwnFogDistances) {
    // An end that is not beyond the start is moved to one unit past it, so 30 and 10 become 30 and
    // 31. A negative start is raised to 0 while its end is kept.
    const FogCase cases[] = {
        {"a canyon closing in", 8.0f, 45.0f, 8.0f, 45.0f},
        {"a ridge road seeing far", 40.0f, 220.0f, 40.0f, 220.0f},
        {"an end before the start still fogs gradually", 30.0f, 10.0f, 30.0f, 31.0f},
        {"a start behind the camera counts from it", -5.0f, 60.0f, 0.0f, 60.0f},
    };
    for (const FogCase& row : cases) {
        SCOPED_TRACE(row.name);
        const json place = {{"name", "Place"},
                            {"active", false},
                            {"components",
                             {{{"type", "LevelFog"},
                               {"fogStartDistance", row.start},
                               {"fogEndDistance", row.end}}}}};
        ASSERT_TRUE(LoadProps(json::array({place})));
        // This is a copy on purpose, taken before the switch. A reference would follow the active
        // settings, and the colour check below would compare them with themselves.
        const RenderSettings before = RenderSettings::Active();
        Named("Place")->SetActive(true);
        const RenderSettings& look = RenderSettings::Active();
        EXPECT_FLOAT_EQ(look.fogStartDistance, row.expectedStart);
        EXPECT_FLOAT_EQ(look.fogEndDistance, row.expectedEnd);
        EXPECT_EQ(look.fogColor.r, before.fogColor.r);  // the colour is the index rule's
    }
}

}  // namespace
}  // namespace dv::test
