/*
 * Writes controller and timeline JSON into the fixture's temporary folder and checks what the
 * libraries make of it: an asset, or an error that names the file. A table of faulty controllers
 * is run through the library's Get, and further tests cover unreadable files, caching and names
 * that lead out of the folder. The last two drive whole objects, one with the Sample controller
 * from the source tree and one pair built from scene data, by running 1/60 s frames. Files have to
 * be written before the first lookup of their name, because a name that has been read is answered
 * from memory.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationComponents.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/core/LogSafe.h"
#include "engine/core/Rotation.h"
#include "engine/core/SceneManager.h"
#include "engine/sceneio/ComponentRegistry.h"
#include "engine/sceneio/JsonSceneSource.h"
#include "engine/sceneio/PrefabLibrary.h"
#include "tests/animation/AnimationFixture.h"
#include "tests/support/LogCapture.h"

namespace dv::test {
namespace {

using AnimatorControllerFileTest = AnimationFixture;

// One faulty controller file and the complaint expected for it. The text goes through the
// library's ordinary file path, so a case covers the path prefix as well as the wording.
struct BrokenFile {
    // Serves as file name, controller name and trace text, so it has to be unique: a repeated
    // label would overwrite the earlier file and ask the library for a name it has already been
    // asked for.
    const char* label;
    const char* text;
    // Compared for equality, so wording and punctuation count. Items are numbered from 1: in
    // EventWithoutMethod the first event is complete and the second lacks its method, which gives
    // "event 2". A state is given by name once it has one, otherwise by its position, as in "state
    // 2: missing 'name'".
    const char* message;  // after "PATH: "
};

// A valid one-layer shape that each case breaks in one place.
const BrokenFile kBrokenFiles[] = {
    {"EventWithoutMethod",
     R"({"layers": [{"states": [{"name": "Walk", "length": 1,
         "events": [{"time": 0.1, "method": "OnStep"}, {"time": 0.5}]}]}]})",
     "state 'Walk', event 2: missing 'method'"},
    {"EventTimeOutside",
     R"({"layers": [{"states": [{"name": "Walk", "length": 1, "events": [{"time": 1.5, "method": "A"}]}]}]})",
     "state 'Walk', event 1: 'time' must be a normalised time in 0..1, got 1.5"},
    {"ZeroLength", R"({"layers": [{"states": [{"name": "Idle", "length": 0}]}]})",
     "state 'Idle': 'length' must be a number of seconds above 0, got 0"},
    {"MisspeltKey", R"({"layers": [{"states": [{"name": "Idle", "lenght": 1}]}]})",
     "state 'Idle': unknown key 'lenght'"},
    {"StateWithoutName",
     R"({"layers": [{"states": [{"name": "Idle", "length": 1}, {"length": 1}]}]})",
     "state 2: missing 'name'"},
    {"StateTwice",
     R"({"layers": [{"states": [{"name": "Idle", "length": 1}, {"name": "Idle", "length": 2}]}]})",
     "state 'Idle': declared twice"},
    {"NoLayers", R"({"parameters": []})", "missing 'layers'"},
    {"NoStates", R"({"layers": [{"states": []}]})", "'states' must be a non-empty array, got []"},
    {"BadDefaultState",
     R"({"layers": [{"default": "Run", "states": [{"name": "Idle", "length": 1}]}]})",
     "'default' names no state: \"Run\""},
    {"ParameterType", R"({"parameters": [{"name": "Run", "type": "string"}], "layers": []})",
     "parameter 'Run': 'type' must be bool, float, int or trigger, got \"string\""},
    {"ParameterDefault",
     R"({"parameters": [{"name": "Speed", "type": "float", "default": true}], "layers": []})",
     "parameter 'Speed': 'default' must be a number, got true"},
    {"CurveProperty",
     R"({"layers": [{"states": [{"name": "Idle", "length": 1,
         "curves": [{"path": "Body", "property": "colour", "keys": []}]}]}]})",
     "state 'Idle', curve 1: 'property' must be position, rotation or scale, got \"colour\""},
    {"CurveKeysOutOfOrder",
     R"({"layers": [{"states": [{"name": "Idle", "length": 1, "curves": [{"path": "Body",
         "property": "position", "keys": [{"t": 0.5, "value": [0, 0, 0]}, {"t": 0.2, "value": [0, 0, 0]}]}]}]}]})",
     "state 'Idle', curve 1, key 2: keys must be in time order"},
    {"CurveValueShort",
     R"({"layers": [{"states": [{"name": "Idle", "length": 1, "curves": [{"path": "Body",
         "property": "scale", "keys": [{"t": 0, "value": [1, 2]}]}]}]}]})",
     "state 'Idle', curve 1, key 1, 'value': expected [x, y, z], got [1,2]"},
    {"TransitionToUnknownState",
     R"({"layers": [{"states": [{"name": "Idle", "length": 1}],
         "transitions": [{"from": "Idle", "to": "Jump", "exitTime": 1}]}]})",
     "transition 1: 'to' names no state: \"Jump\""},
    {"TransitionWithoutAnyCondition",
     R"({"layers": [{"states": [{"name": "Idle", "length": 1}], "transitions": [{"from": "Any", "to": "Idle"}]}]})",
     "transition 1: needs 'conditions' or an 'exitTime'"},
    {"ConditionOnUnknownParameter",
     R"({"layers": [{"states": [{"name": "Idle", "length": 1}],
         "transitions": [{"from": "Idle", "to": "Idle", "conditions": [{"param": "Run", "equals": true}]}]}]})",
     "transition 1, condition 1: unknown parameter \"Run\""},
    {"BoolConditionWithThreshold",
     R"({"parameters": [{"name": "Run", "type": "bool"}], "layers": [{"states": [{"name": "Idle", "length": 1}],
         "transitions": [{"from": "Idle", "to": "Idle", "conditions": [{"param": "Run", "greater": 1}]}]}]})",
     "transition 1, condition 1: a bool condition needs 'equals': true or false"},
    {"TriggerConditionWithTest",
     R"({"parameters": [{"name": "Hit", "type": "trigger"}], "layers": [{"states": [{"name": "Idle", "length": 1}],
         "transitions": [{"from": "Any", "to": "Idle", "conditions": [{"param": "Hit", "equals": true}]}]}]})",
     "transition 1, condition 1: a trigger condition takes no 'equals', 'greater' or 'less'"},
    {"SecondLayerIsNamed",
     R"({"layers": [{"states": [{"name": "Idle", "length": 1}]},
                    {"name": "Upper", "states": [{"name": "Aim"}]}]})",
     "layer 'Upper', state 'Aim': missing 'length'"},
    {"NotAnObject", R"([1, 2])", "expected an object, got [1,2]"},
};

// Checks two things per case: a faulty file yields no controller at all, not a partial one, and
// the error is exactly the path, a colon and the expected message. A second message appended to
// the first would break the equality.
TEST_F(AnimatorControllerFileTest, BrokenFileFailsWithOneMessageNamingTheFileAndTheItem) {
    for (const BrokenFile& broken : kBrokenFiles) {
        // The assertions sit on the same lines for the whole table, so the label is what tells a
        // reader which case failed.
        SCOPED_TRACE(broken.label);
        Write("animators", broken.label, broken.text);
        // A fresh string per case, so text left by the previous case cannot pass for this one's
        // error.
        std::string error;
        EXPECT_EQ(controllers.Get(broken.label, error), nullptr);
        EXPECT_EQ(error, (dir / "animators" / (std::string(broken.label) + ".json")).string() +
                             ": " + broken.message);
    }
}

// Covers files that fail before their content can be checked, first through Get and then through
// an Animator, which has to accept later calls without a controller.
TEST_F(AnimatorControllerFileTest, UnreadableFilesNameTheFileAndAnAnimatorWithOneStaysInert) {
    Write("animators", "Garbled", "{\"layers\": [");
    std::string error;
    EXPECT_EQ(controllers.Get("Garbled", error), nullptr);
    // rfind with start position 0 can match only at the beginning, so this is a "starts with"
    // test. The parser's own detail after "parse error" is left open.
    EXPECT_EQ(error.rfind((dir / "animators" / "Garbled.json").string() + ": parse error", 0), 0u)
        << error;
    // The string still holds the Garbled message here, so the equality below also requires Get to
    // replace old text rather than append to it.
    EXPECT_EQ(controllers.Get("Absent", error), nullptr);
    EXPECT_EQ(error, (dir / "animators" / "Absent.json").string() + ": cannot be opened");

    // The capture has to exist before the controller name is set, since the load failure is looked
    // for straight after that call.
    LogCapture log;
    // Built by hand because Animated would write a file for the name and expect a controller from
    // it.
    Animator* animator = GameObject::Create("Soldier")->AddComponent<Animator>();
    animator->SetControllerName("Absent");
    EXPECT_TRUE(log.Contains("Absent.json: cannot be opened"));
    // With no controller there are no parameters or states to look up; these calls and the three
    // frames have to pass without effect.
    animator->SetBool("Run", true);
    animator->Play("Walk");
    Frames(3);
    EXPECT_EQ(animator->Controller(), nullptr);
    EXPECT_FALSE(animator->IsInState("Walk"));
}

// Deletes the file between two lookups, so the second can succeed only from memory. Comparing
// pointers also shows that it is the same object and not an equal copy.
TEST_F(AnimatorControllerFileTest, LibraryReadsEachFileOnce) {
    Write("animators", "Once", R"({"layers": [{"states": [{"name": "Idle", "length": 1}]}]})");
    std::string error;
    const AnimatorController* first = controllers.Get("Once", error);
    ASSERT_NE(first, nullptr) << error;
    std::filesystem::remove(dir / "animators" / "Once.json");
    EXPECT_EQ(controllers.Get("Once", error), first);
    EXPECT_EQ(first->name, "Once");
}

// Checks that subfolder names are accepted while names that climb out or are absolute are refused,
// for both libraries and with one log line per refusal.
TEST_F(AnimatorControllerFileTest, NamesFromDataNeverReachAFileOutsideTheirFolder) {
    // Valid files wherever a bad name would lead, so only the name check can refuse them: one
    // beside both folders, each name used once for a controller and once for a timeline.
    const char* controllerText = R"({"layers": [{"states": [{"name": "Idle", "length": 1}]}]})";
    const char* timelineText = R"({"duration": 1})";
    // Besides proving that "sub/Soldier" is a legal name, these writes create the sub folders, so
    // "sub/../../Outside" passes through a folder that exists.
    Write("animators/sub", "Soldier", controllerText);
    Write("timelines/sub", "Gate", timelineText);
    std::string error;
    EXPECT_NE(controllers.Get("sub/Soldier", error), nullptr) << error;
    EXPECT_NE(timelines.Get("sub/Gate", error), nullptr) << error;

    const std::string absolute = (dir / "Outside").string();
    // From the animators folder, "../Outside" and "sub/../../Outside" both come to Outside.json
    // beside it, and the absolute name gives the same file once ".json" is added. The backslash
    // form is a path step on Windows and an ordinary file name character on POSIX systems.
    for (const std::string& bad : {std::string("../Outside"), std::string("sub/../../Outside"),
                                   absolute, std::string("..\\Outside")}) {
        SCOPED_TRACE(bad);
        // Both lookups would land on the same file, so it is rewritten between them with the kind
        // of content that the next library accepts.
        Write(".", "Outside", controllerText);
        LogCapture log;
        // Find takes no error string and reports through the log, unlike Get, which is why this
        // part reads captured lines.
        EXPECT_EQ(controllers.Find(bad), nullptr);
        Write(".", "Outside", timelineText);
        EXPECT_EQ(timelines.Find(bad), nullptr);
        const std::vector<std::string> lines = log.Lines();
        // An assertion that ends the test, because the lines are indexed next and a shorter list
        // would be read out of bounds.
        ASSERT_EQ(lines.size(), 2u) << log.All();
        // The expected text passes the name through LogSafe as well, so the comparison holds for
        // names whose logged form differs from the raw one, such as one with a backslash.
        EXPECT_NE(lines[0].find("'" + LogSafe(bad) + "' is not an animator controller name"),
                  std::string::npos)
            << lines[0];
        EXPECT_NE(lines[1].find("'" + LogSafe(bad) + "' is not a timeline name"), std::string::npos)
            << lines[1];
    }
}

// Plays the Sample controller from the source tree through a walk, a strike and the way back. The
// frame counts depend on its state lengths and event times, so a change to that file can require
// new numbers here.
TEST_F(AnimatorControllerFileTest, SampleWalksAttacksWithItsEventAndReturnsToIdle) {
    // A separate library, because the fixture's own one reads from the temporary folder.
    AnimatorControllerLibrary content(std::filesystem::path(DV_SOURCE_DIR) / "content" /
                                      "animators");
    GameObject* soldier = GameObject::Create("Soldier");
    Transform& arm = Child(Child(soldier->GetTransform(), "Body"), "ArmR");
    auto* probe = soldier->AddComponent<EventProbe>();
    auto* animator = soldier->AddComponent<Animator>();
    animator->SetController(content.Find("Sample"));
    ASSERT_NE(animator->Controller(), nullptr);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsTag("Calm"));

    animator->SetBool("Walk", true);
    Frames(31);  // enters Walk in frame 1; its step is half way through the 1 s loop
    EXPECT_TRUE(animator->IsInState("Walk"));
    EXPECT_EQ(probe->FramesOf("OnFootstep").size(), 1u);
    EXPECT_LT(Rotation::Angle(arm.LocalRotation(), Rotation::Euler(30, 0, 0)), 0.01f);

    animator->SetTrigger("Attack");
    Frames(1);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsTag("Attack"));
    Frames(24);  // 0.4 s: half of the 0.8 s strike
    // The strike begins in frame 32, after the 31 walking frames, and 24 more frames lead to frame
    // 56.
    EXPECT_EQ(probe->FramesOf("DamagePlayer"), std::vector<std::int64_t>({56}));
    // Brings the strike to 48 frames, 48/60 = 0.8 s, which is its full length.
    Frames(24);
    EXPECT_TRUE(animator->IsInState("Walk"));  // Walk is still set

    animator->SetBool("Walk", false);
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Walk"));  // 0.1 s transition
    // The transition began in the previous frame; six more frames are 6/60 = 0.1 s, its whole
    // duration.
    Frames(6);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

// Loads a scene from JSON and checks that the component fields arrive with values that differ from
// what a plain Animator or director would show, partly by reading them back and partly by their
// effect over time.
TEST_F(AnimatorControllerFileTest, SceneDataSetsAnimatorAndDirectorFields) {
    ComponentRegistry registry;
    // The registry is what the scene source uses to turn type names into components, so the
    // animation types are registered before the scene is loaded.
    RegisterAnimationComponents(registry);
    PrefabLibrary prefabs(dir / "prefabs", registry);
    Write("animators", "Door", R"({"layers": [{"states": [{"name": "Shut", "length": 1}]}]})");
    Write("timelines", "Intro", R"({"duration": 1})");
    Write("scenes", "Level", R"json({"objects": [
      {"name": "Door", "components": [
        {"type": "Animator", "controller": "Door", "speed": 0.5, "updateMode": "UnscaledTime"}]},
      {"name": "Cutscene", "components": [
        {"type": "PlayableDirector", "timeline": "Intro", "speed": 2, "playOnAwake": false,
         "bindings": [{"track": "Camera", "target": {"ref": "Door"}}]}]}]})json");
    engine.Scenes().AddToBuild("Level", std::make_unique<JsonSceneSource>(
                                            dir / "scenes" / "Level.json", registry, prefabs));
    ASSERT_TRUE(engine.Scenes().Load("Level"));
    Frames(1);
    auto* animator = GameObject::Find("Door")->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    // The fixture's library is the one given to the animation system, so the scene's animator has
    // to hold the very pointer that Find returns.
    EXPECT_EQ(animator->Controller(), controllers.Find("Door"));
    EXPECT_FLOAT_EQ(animator->Speed(), 0.5f);
    EXPECT_EQ(animator->UpdateMode(), AnimatorUpdateMode::UnscaledTime);
    // Stops game time, so progress from here on can come only from unscaled time.
    Time::SetTimeScale(0.0f);
    Frames(60);
    // 60 frames are 1 s of unscaled time; at speed 0.5 that is 0.5 s of a 1 s state. The tolerance
    // is smaller than one frame's step of 0.5/60, about 0.008, so a frame too many would fail.
    EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 0.5f, 1e-3f);

    auto* director = GameObject::Find("Cutscene")->GetComponent<PlayableDirector>();
    ASSERT_NE(director, nullptr);
    EXPECT_EQ(director->Timeline(), timelines.Find("Intro"));
    EXPECT_FLOAT_EQ(director->Speed(), 2.0f);
    // Shows that playOnAwake false was honoured: with game time stopped, a director that had
    // started would still be in the middle of its 1 s timeline.
    EXPECT_EQ(director->State(), DirectorState::Stopped);
}

}  // namespace
}  // namespace dv::test
