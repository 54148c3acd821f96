/*
 * Plays a timeline on a director and checks, by frame number, what it does to the objects below
 * it. The fixture builds the director's object, the children that the track paths name, a probe
 * for signals and a listener that notes the frame of each stop. Tests then start, pause, seek or
 * rebind the director and run 1/60 s frames, so timeline time is frames / 60 × speed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/animation/PlayableDirector.h"
#include "engine/core/Rotation.h"
#include "tests/animation/AnimationFixture.h"

namespace dv::test {
namespace {

using Frames_ = std::vector<std::int64_t>;

// 2 s: the camera rig flies 10 m forward turning 90 degrees, a door is shown from 0.5 s to 1 s,
// and two signals go to the director's own object.
constexpr const char* kIntro = R"json({"duration": 2, "tracks": [
  {"name": "Camera", "type": "transform", "target": "Rig/Camera",
   "position": [{"t": 0, "value": [0, 0, 0]}, {"t": 2, "value": [0, 0, 10]}],
   "rotation": [{"t": 0, "value": [0, 0, 0]}, {"t": 2, "value": [0, 90, 0]}]},
  {"name": "Door", "type": "activation", "target": "Door", "clips": [{"start": 0.5, "end": 1}]},
  {"name": "Cues", "type": "signal", "target": ".",
   "markers": [{"time": 1.5, "method": "OnWin"}, {"time": 1, "method": "OnAction"}]}]})json";

// Holds a ready director with the Intro timeline, stopped, plus pointers to the objects its tracks
// drive. Tests begin at frame 0, so recorded frame numbers can be read as time since the start.
class PlayableDirectorTest : public AnimationFixture {
protected:
    PlayableDirectorTest() {
        // Written before SetTimelineName below, which looks the file up by this name.
        Write("timelines", "Intro", kIntro);
        GameObject* root = GameObject::Create("Cutscene");
        probe = root->AddComponent<EventProbe>();
        camera = &Child(Child(root->GetTransform(), "Rig"), "Camera");
        door = &Child(root->GetTransform(), "Door");
        director = root->AddComponent<PlayableDirector>();
        // Notes the frame instead of a flag, so tests can check both when the director stopped and
        // how often.
        director->OnStopped().AddListener(
            [this](PlayableDirector&) { stoppedAt.push_back(Time::FrameCount()); });
        director->SetTimelineName("Intro");
    }

    EventProbe* probe = nullptr;
    Transform* camera = nullptr;
    Transform* door = nullptr;
    PlayableDirector* director = nullptr;
    Frames_ stoppedAt;
};

// Follows the whole 2 s timeline: tracks at a quarter of the way, both edges of the door clip, the
// two signals, and the state after the end.
TEST_F(PlayableDirectorTest, PlaysTracksAndMarkersToTheEndThenStopsOnce) {
    ASSERT_NE(director->Timeline(), nullptr);
    EXPECT_DOUBLE_EQ(director->Duration(), 2.0);
    director->Play();
    Frames(29);
    EXPECT_FALSE(door->GetGameObject().ActiveSelf());  // outside its clip
    Frames(1);
    // Frame 30 is 0.5 s, a quarter of 2 s: 10 m gives 2.5 m and 90 degrees gives 22.5. The door's
    // clip includes its start time.
    EXPECT_NEAR(camera->LocalPosition().z, 2.5f, 1e-4f);
    EXPECT_LT(Rotation::Angle(camera->LocalRotation(), Rotation::Euler(0, 22.5f, 0)), 0.01f);
    EXPECT_TRUE(door->GetGameObject().ActiveSelf());
    EXPECT_NEAR(director->Time(), 0.5, 1e-6);
    Frames(30);
    // Frame 60 is exactly 1 s, so the clip's end time no longer counts as inside it.
    EXPECT_FALSE(door->GetGameObject().ActiveSelf());

    Frames(60);
    // The file lists the 1.5 s marker before the 1 s one; they are called by time, at frames 60
    // and 90.
    EXPECT_EQ(probe->FramesOf("OnAction"), Frames_({60}));
    EXPECT_EQ(probe->FramesOf("OnWin"), Frames_({90}));
    EXPECT_EQ(stoppedAt, Frames_({120}));
    EXPECT_NEAR(camera->LocalPosition().z, 10.0f, 1e-4f);  // the last frame is shown
    EXPECT_EQ(director->State(), DirectorState::Stopped);
    // Time returns to 0 on stopping, but the first pose is not applied again, as the camera above
    // shows.
    EXPECT_DOUBLE_EQ(director->Time(), 0.0);
    Frames(60);
    EXPECT_EQ(probe->calls.size(), 2u);
    EXPECT_EQ(stoppedAt.size(), 1u);
}

TEST_F(PlayableDirectorTest, SpeedPauseAndTimeScaleChangeHowFastItRuns) {
    director->SetSpeed(2.0f);
    director->Play();
    // 15 frames at speed 2 are 0.5 s of timeline.
    Frames(15);
    EXPECT_NEAR(camera->LocalPosition().z, 2.5f, 1e-4f);
    director->Pause();
    Frames(30);
    EXPECT_NEAR(director->Time(), 0.5, 1e-6);
    director->Play();
    Time::SetTimeScale(0.0f);  // game time: a stopped clock holds it
    Frames(30);
    EXPECT_NEAR(director->Time(), 0.5, 1e-6);
    Time::SetTimeScale(1.0f);
    Frames(45);
    // The stop falls at 15 + 30 + 30 + 45 = 120 frames. The two held stretches add nothing, and 60
    // running frames at speed 2 cover the 2 s.
    EXPECT_EQ(stoppedAt, Frames_({120}));
}

// Seeking past the 1 s marker must not call it, and a stop by hand has to notify listeners just as
// reaching the end does.
TEST_F(PlayableDirectorTest, SetTimeSkipsMarkersAndStopCallsOnStopped) {
    director->SetTime(1.2);
    director->Play();
    Frames(30);  // 1.2 -> 1.7: only the 1.5 s marker
    EXPECT_TRUE(probe->FramesOf("OnAction").empty());
    EXPECT_EQ(probe->FramesOf("OnWin").size(), 1u);
    director->Stop();
    EXPECT_EQ(stoppedAt.size(), 1u);
    EXPECT_DOUBLE_EQ(director->Time(), 0.0);
    director->Stop();  // already stopped: no second call
    EXPECT_EQ(stoppedAt.size(), 1u);
}

// After 60 frames the bound object is half way, 5 m along, while the child named by the track path
// has not moved.
TEST_F(PlayableDirectorTest, BindingDrivesASceneObjectInsteadOfTheTrackPath) {
    GameObject* other = GameObject::Create("PlayCamera");
    director->SetBinding("Camera", other);
    director->Play();
    Frames(60);
    EXPECT_NEAR(other->GetTransform().LocalPosition().z, 5.0f, 1e-4f);
    EXPECT_EQ(camera->LocalPosition(), Vector3(0.0f));
}

TEST_F(PlayableDirectorTest, TimelineFromSceneCodeAndAFileWithAFaultyTrack) {
    TimelineAsset inCode;
    inCode.duration = 0.5f;
    TimelineTrack cue;
    cue.name = "Cue";
    cue.type = TimelineTrackType::Signal;
    cue.target = ".";
    // Filled in before the track is added below, because push_back stores a copy that later
    // changes to cue would not reach.
    cue.markers.push_back({0.0f, "OnAction"});
    inCode.tracks.push_back(cue);
    director->SetTimeline(&inCode);
    director->Play();
    // 30 frames are 0.5 s, the whole duration, so the stop is expected in the last of them.
    Frames(30);
    EXPECT_EQ(probe->FramesOf("OnAction"), Frames_({1}));  // a marker at 0 fires on the first frame
    EXPECT_EQ(stoppedAt, Frames_({30}));

    // The second position key has no time. Keys are counted from 1, hence "position 2" in the
    // error, and the file as a whole is refused.
    Write("timelines", "Broken", R"json({"duration": 2, "tracks": [
      {"name": "Camera", "type": "transform", "position": [{"t": 0, "value": [0, 0, 0]}, {"value": [1, 1, 1]}]}]})json");
    std::string error;
    EXPECT_EQ(timelines.Get("Broken", error), nullptr);
    EXPECT_EQ(error, (dir / "timelines" / "Broken.json").string() +
                         ": track 'Camera', position 2: missing 't'");
}

}  // namespace
}  // namespace dv::test
