/*
 * Advances a timeline's clock on each Step, fires the signal markers the frame passed, then poses
 * or switches the target objects for the new time. Awake resolves the timeline name through the
 * animation system's library and may start playback. SetTimeline, SetTime and Stop all set
 * justStarted along with the clock, so the next window includes its own start. Markers and stop
 * handlers can call back into the director, so its state is settled before or rechecked after they
 * run.
 */
#include "engine/animation/PlayableDirector.h"

#include <spdlog/spdlog.h>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/TimeWindow.h"
#include "engine/animation/TimelineLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogSafe.h"
#include "engine/core/Rotation.h"
#include "engine/core/Time.h"
#include "engine/sceneio/FieldTable.h"

namespace dv {

void PlayableDirector::Describe(FieldTable<PlayableDirector>& f) {
    f.Add("timeline", &PlayableDirector::SetTimelineName);
    f.Add("bindings", &PlayableDirector::bindings);
    f.Add("playOnAwake", &PlayableDirector::playOnAwake);
    f.Add("speed", &PlayableDirector::speed);
}

void PlayableDirector::SetTimeline(const TimelineAsset* value) {
    timeline = value;
    state = DirectorState::Stopped;
    time = 0.0;
    // Lets a marker at 0 fire; otherwise the first window would begin just after 0 and skip it.
    justStarted = true;
}

void PlayableDirector::SetTimelineName(std::string name) {
    timelineName = std::move(name);
    if (IsAwake()) ResolveTimelineName();
}

void PlayableDirector::SetBinding(std::string_view track, GameObject* target) {
    // TrackTarget takes the first binding with a track's name, so a second entry would be ignored;
    // the existing one is changed instead.
    for (TimelineBinding& binding : bindings) {
        if (binding.track != track) continue;
        binding.target = target;
        return;
    }
    bindings.push_back({std::string(track), Ref<GameObject>(target)});
}

void PlayableDirector::Awake() {
    if (AnimationSystem* system = AnimationSystem::Current()) system->Add(*this);
    // Must come before Play, because SetTimeline puts the state back to Stopped.
    ResolveTimelineName();
    if (playOnAwake && timeline != nullptr) Play();
}

void PlayableDirector::ResolveTimelineName() {
    // An empty name keeps the current timeline, so one set from code survives Awake.
    if (timelineName.empty()) return;
    AnimationSystem* system = AnimationSystem::Current();
    TimelineLibrary* library = system != nullptr ? system->Timelines() : nullptr;
    if (library == nullptr) {
        spdlog::error("PlayableDirector on '{}': no timeline library to load '{}' from",
                      GetGameObject().Name(), LogSafe(timelineName));
        return;
    }
    SetTimeline(library->Find(timelineName));
}

void PlayableDirector::Play() {
    if (timeline == nullptr) {
        WarnOnce("notimeline", "Play without a timeline");
        return;
    }
    state = DirectorState::Playing;
}

void PlayableDirector::Pause() {
    if (state == DirectorState::Playing) state = DirectorState::Paused;
}

void PlayableDirector::Stop() {
    if (state == DirectorState::Stopped) return;
    state = DirectorState::Stopped;
    time = 0.0;
    justStarted = true;
    // Runs last, so a handler that calls Play or SetTimeline does not have its change overwritten.
    onStopped.Invoke(*this);
}

void PlayableDirector::SetTime(double seconds) {
    // Without a timeline Duration is 0, which forces the time to 0. Targets move only at the next
    // Step that plays.
    time = std::clamp(seconds, 0.0, Duration());
    justStarted = true;
}

double PlayableDirector::Duration() const {
    return timeline != nullptr ? static_cast<double>(timeline->duration) : 0.0;
}

void PlayableDirector::Step() {
    if (state != DirectorState::Playing || timeline == nullptr) return;
    const double from = time;
    // The last frame is cut at the end: from 0.9 with a 0.1 s frame at speed 2, a timeline of 1 s
    // gives 1.0, not 1.1.
    const double to = std::min(from + static_cast<double>(Time::DeltaTime()) * speed, Duration());
    const TimelineAsset* playing = timeline;
    FireMarkers(from, to);
    // A marker may have stopped, re-timed or replaced the timeline: it wins.
    if (state != DirectorState::Playing || timeline != playing || time != from) return;
    time = to;
    justStarted = false;
    Evaluate(to);
    // Comes after Evaluate so the targets get their final pose before Stop rewinds the clock.
    if (to >= Duration() - TimeWindow::kTolerance) Stop();
}

void PlayableDirector::FireMarkers(double from, double to) {
    // A marker at 0.5 fires in the window 0.4 to 0.5 and is left out of 0.5 to 0.6. Tracks are
    // walked one after another, so time order holds within a track but not across tracks.
    const TimeWindow window{from, to, justStarted};
    for (const TimelineTrack& track : timeline->tracks) {
        if (track.type != TimelineTrackType::Signal) continue;
        for (const TimelineMarker& marker : track.markers) {
            if (!window.Contains(static_cast<double>(marker.time))) continue;
            if (GameObject* target = TrackTarget(track)) target->SendMessage(marker.method);
        }
    }
}

void PlayableDirector::Evaluate(double at) {
    const float seconds = static_cast<float>(at);
    for (const TimelineTrack& track : timeline->tracks) {
        if (track.type == TimelineTrackType::Signal) continue;
        GameObject* target = TrackTarget(track);
        if (target == nullptr) continue;
        if (track.type == TimelineTrackType::Activation) {
            // With no clip covering the time, or no clips at all, the target is switched off.
            const bool active =
                std::any_of(track.clips.begin(), track.clips.end(),
                            [&](const ActivationClip& clip) { return clip.Contains(seconds); });
            if (target->ActiveSelf() != active) target->SetActive(active);
            continue;
        }
        Transform& transform = target->GetTransform();
        // An empty curve samples as zero, which would pull the target to its parent's origin.
        if (!track.position.keys.empty())
            transform.SetLocalPosition(track.position.Sample(seconds));
        if (!track.rotation.keys.empty()) {
            transform.SetLocalRotation(Rotation::Euler(track.rotation.Sample(seconds)));
        }
    }
}

GameObject* PlayableDirector::TrackTarget(const TimelineTrack& track) const {
    for (const TimelineBinding& binding : bindings) {
        // A binding wins over the path even when its target is null; the track is then skipped
        // without a warning.
        if (binding.track == track.name) return binding.target.Get();
    }
    if (track.target == ".") return &GetGameObject();
    Transform* found = track.target.empty() ? nullptr : GetTransform().Find(track.target);
    if (found == nullptr) {
        WarnOnce("track:" + track.name, "track '" + track.name + "' has no target");
        return nullptr;
    }
    return &found->GetGameObject();
}

void PlayableDirector::WarnOnce(const std::string& key, const std::string& message) const {
    if (warned.insert(key).second) {
        spdlog::warn("PlayableDirector on '{}': {}", GetGameObject().Name(), message);
    }
}

}  // namespace dv
