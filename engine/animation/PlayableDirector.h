#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/DirectorState.h"
#include "engine/animation/TimelineAsset.h"
#include "engine/animation/TimelineBinding.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Signal.h"

namespace dv {

template <class T>
class FieldTable;

// Plays a timeline on its object in game time: transform tracks move their targets, activation
// tracks switch them on and off, signal markers call methods by name. Reaching the end stops it
// (time back to 0) and calls OnStopped, as Stop does.
class PlayableDirector : public Behaviour {
public:
    // Scene data: "timeline" (a name), "bindings", "playOnAwake", "speed".
    static void Describe(FieldTable<PlayableDirector>& f);

    // Plays TIMELINE (or none) from its start once Play is called; the current one stops
    // without OnStopped.
    void SetTimeline(const TimelineAsset* timeline);
    const TimelineAsset* Timeline() const { return timeline; }
    // The timeline "Intro" from the animation system's library, now or at Awake.
    void SetTimelineName(std::string name);
    // Drives the track TRACK's object TARGET instead of the object at the track's path.
    void SetBinding(std::string_view track, GameObject* target);

    // Starts from the current time, or resumes when paused.
    void Play();
    void Pause();
    // Stops and rewinds to 0; OnStopped runs when it was playing or paused.
    void Stop();
    DirectorState State() const { return state; }
    bool IsPlaying() const { return state == DirectorState::Playing; }

    // Seconds into the timeline; setting it skips the markers in between.
    double Time() const { return time; }
    void SetTime(double seconds);
    // Length of the timeline in seconds, 0 without one.
    double Duration() const;
    // 1 is normal speed, 0.5 half speed.
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    // Called with this director whenever it stops.
    Signal<PlayableDirector&>& OnStopped() { return onStopped; }

    // Engine side: one advance by this frame's game time (AnimationSystem).
    void Step();

protected:
    void Awake() override;

private:
    void ResolveTimelineName();
    void FireMarkers(double from, double to);
    void Evaluate(double at);
    GameObject* TrackTarget(const TimelineTrack& track) const;
    void WarnOnce(const std::string& key, const std::string& message) const;

    const TimelineAsset* timeline = nullptr;
    std::string timelineName;
    std::vector<TimelineBinding> bindings;
    bool playOnAwake = true;
    float speed = 1.0f;
    DirectorState state = DirectorState::Stopped;
    double time = 0.0;
    bool justStarted = true;  // the next window includes its start, see TimeWindow
    Signal<PlayableDirector&> onStopped;
    mutable std::set<std::string, std::less<>> warned;
};

}  // namespace dv
