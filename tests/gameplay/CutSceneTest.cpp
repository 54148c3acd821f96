#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "game/gameplay/CutSceneController.h"
#include "tests/gameplay/FlowLevel.h"

namespace dv::test {
namespace {

using nlohmann::json;

// What the player sees at a moment of the intro: which camera rig, body, HUD and level are on.
struct Shot {
    float at;  // seconds since the cut scene was switched on
    bool firstCamera, secondCamera, lastCamera;
    bool body;     // the player's body, shown with its run started
    bool hud;      // the HUD canvas
    bool level;    // the level object
    bool running;  // the cut-scene objects are still there
};

// An intro placed as a level designer does: the controller and its three cameras under one
// parent, the player's body hidden, the HUD canvas of the flow level as the canvas to hide.
// The controller starts inactive so that each test switches it on at a known moment.
class CutSceneTest : public FlowLevel {
protected:
    static constexpr int kLevel = 3;

    bool LoadIntro(bool isCutscene) {
        const json intro = {{"name", "CutScene"},
                            {"children",
                             {{{"name", "Intro"},
                               {"active", false},
                               {"components",
                                {{{"type", "CutSceneController"},
                                  {"Lower", {{"ref", "IntroBody/Legs"}}},
                                  {"Upper", {{"ref", "IntroBody/Arms"}}},
                                  {"Player", {{"ref", "IntroBody"}}},
                                  {"CanvasObjects", {{{"ref", "Canvas/HUD"}}}},
                                  {"Cameras",
                                   {{{"ref", "CutScene/Cam0"}},
                                    {{"ref", "CutScene/Cam1"}},
                                    {{"ref", "CutScene/Cam2"}}}},
                                  {"IsCutscene", isCutscene},
                                  {"CutSceneParentObj", {{"ref", "CutScene"}}}}}}},
                              {{"name", "Cam0"}},
                              {{"name", "Cam1"}, {"active", false}},
                              {{"name", "Cam2"}}}}};
        const json body = {
            {"name", "IntroBody"},
            {"active", false},
            {"children",
             {{{"name", "Legs"},
               {"components", {{{"type", "Animator"}, {"controller", "CutSceneBody"}}}}},
              {{"name", "Arms"},
               {"components", {{{"type", "Animator"}, {"controller", "CutSceneBody"}}}}}}}};
        if (!LoadFlowLevel(kLevel, 0, json::array({intro, body}))) return false;
        // The manager switched the level on when it woke; the cut scene must do it again.
        Named("Level" + std::to_string(kLevel))->SetActive(false);
        return true;
    }

    static void Start() { Named("Intro")->SetActive(true); }

    // The cameras sit under the cut scene's parent, which goes off at the end: their own switch.
    static bool SwitchedOn(std::string_view name) { return Named(name)->ActiveSelf(); }

    static void Expect(const Shot& shot) {
        SCOPED_TRACE("at " + std::to_string(shot.at) + " s");
        EXPECT_EQ(SwitchedOn("Cam0"), shot.firstCamera);
        EXPECT_EQ(SwitchedOn("Cam1"), shot.secondCamera);
        EXPECT_EQ(SwitchedOn("Cam2"), shot.lastCamera);
        EXPECT_EQ(IsActive("IntroBody"), shot.body);
        EXPECT_EQ(On<Animator>("Legs")->GetBool("Lower"), shot.body);
        EXPECT_EQ(On<Animator>("Arms")->GetBool("Upper"), shot.body);
        EXPECT_EQ(IsActive("HUD"), shot.hud);
        EXPECT_EQ(IsActive("Level" + std::to_string(kLevel)), shot.level);
        EXPECT_EQ(Named("CutScene")->ActiveSelf(), shot.running);
        EXPECT_EQ(Named("Intro")->ActiveSelf(), shot.running);
    }

    // Runs the intro from its switch-on and compares each shot, in order of time.
    void Play(const std::vector<Shot>& shots) {
        Start();
        float now = 0.0f;
        for (const Shot& shot : shots) {
            Seconds(shot.at - now);
            now = shot.at;
            Expect(shot);
        }
    }
};

TEST_F(CutSceneTest, APlayedIntroHidesTheHudThenHandsOverCameraByCameraToThePlayer) {
    ASSERT_TRUE(LoadIntro(false));
    ASSERT_TRUE(IsActive("HUD"));
    Play({
        // at, cam0, cam1, cam2, body, hud, level, running
        {0.05f, true, false, true, false, false, false, true},
        {1.45f, true, false, true, false, false, false, true},
        {1.55f, false, true, true, false, false, false, true},
        {4.05f, false, true, true, false, false, false, true},
        {4.15f, false, true, true, true, false, false, true},
        {4.35f, false, true, true, true, false, false, true},
        {4.45f, false, true, false, true, true, true, false},
    });
}

TEST_F(CutSceneTest, AnIntroOnItsOwnAnimationSwitchesTheLevelOnAtOnceAndEndsAfterFiveSeconds) {
    ASSERT_TRUE(LoadIntro(true));
    Play({
        {0.05f, true, false, true, false, false, true, true},
        {4.95f, true, false, true, false, false, true, true},
        {5.05f, true, false, false, true, true, true, false},
    });
    // The end of this intro leaves the level objects alone: one switched off stays off.
    Named("Level" + std::to_string(kLevel))->SetActive(false);
    Named("CutScene")->SetActive(true);
    Named("Intro")->SetActive(true);
    Named("Level" + std::to_string(kLevel))->SetActive(false);
    Seconds(5.1f);
    EXPECT_FALSE(IsActive("Level" + std::to_string(kLevel)));
    EXPECT_FALSE(Named("Intro")->ActiveSelf());
}

TEST_F(CutSceneTest, TheEndingStepsAreReachableByName) {
    struct Case {
        const char* method;
        bool bodyShown;
    };
    const Case cases[] = {{"StopCutsceneBase", true}, {"WaitForBaseLvl", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        ASSERT_TRUE(LoadIntro(false));
        Start();
        Frames(1);
        auto* controller = On<QX::CutSceneController>("Intro");
        ASSERT_NE(controller, nullptr);
        ASSERT_TRUE(controller->CallMethod(c.method));
        EXPECT_TRUE(IsActive("HUD"));
        EXPECT_FALSE(SwitchedOn("Cam2"));
        EXPECT_EQ(IsActive("IntroBody"), c.bodyShown);
        // Neither switches the level on: only the played intro's own hand-over does.
        EXPECT_FALSE(IsActive("Level" + std::to_string(kLevel)));
        EXPECT_FALSE(Named("Intro")->ActiveSelf());
    }
}

}  // namespace
}  // namespace dv::test
