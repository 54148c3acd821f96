/*
 * Turns timeline JSON into a TimelineAsset, checking it on the way. Load reads the file and passes
 * it to Parse, which reads the duration and then each track with its keys, clips and markers. The
 * helpers pass down a text saying where they are, and it grows with the depth, so a message can
 * name the exact item. Bad data surfaces as an AnimationDataError that Parse turns into the error
 * string and a null result.
 */
#include "engine/animation/TimelineReader.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationDataError.h"
#include "engine/animation/AnimationDataReader.h"
#include "engine/sceneio/JsonFile.h"

namespace dv {

namespace {

using json = nlohmann::json;
using R = AnimationDataReader;

// Counts from 1 for people: index 0 of the clips in "track 'Door'" gives "track 'Door', clip 1".
std::string Item(const std::string& where, const char* item, std::size_t index) {
    return where + ", " + item + " " + std::to_string(index + 1);
}

float TimeIn(const json& entry, const char* key, const TimelineAsset& timeline,
             const std::string& where) {
    const float time = R::RequireNumber(entry, key, where);
    // Both ends are allowed, so in a timeline of 5 s the times 0 and 5 pass and 5.1 fails. The
    // duration must already be read.
    if (time < 0.0f || time > timeline.duration) {
        R::Fail(where, R::Expected(key, "a time within the duration", entry[key]));
    }
    return time;
}

PoseCurve ReadKeys(const json& entry, const char* key, const TimelineAsset& timeline,
                   const std::string& where) {
    PoseCurve curve;
    const json& keys = R::OptionalArray(entry, key, where);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string at = Item(where, key, i);
        R::ExpectObject(keys[i], at);
        R::CheckKeys(keys[i], {"t", "value"}, at);
        PoseKey poseKey;
        poseKey.time = TimeIn(keys[i], "t", timeline, at);
        // PoseCurve::Sample searches by time and depends on this order. Equal times pass and make
        // a jump: with inner keys B and C both at 1, the curve runs up to B and yields C from 1
        // on.
        if (!curve.keys.empty() && poseKey.time < curve.keys.back().time)
            R::Fail(at, "keys must be in time order");
        poseKey.value = R::ReadVector3(R::Require(keys[i], "value", at), at + ", 'value'");
        curve.keys.push_back(poseKey);
    }
    return curve;
}

void ReadClips(const json& entry, const TimelineAsset& timeline, TimelineTrack& track,
               const std::string& where) {
    const json& clips = R::OptionalArray(entry, "clips", where);
    for (std::size_t i = 0; i < clips.size(); ++i) {
        const std::string at = Item(where, "clip", i);
        R::ExpectObject(clips[i], at);
        R::CheckKeys(clips[i], {"start", "end"}, at);
        ActivationClip clip{TimeIn(clips[i], "start", timeline, at),
                            TimeIn(clips[i], "end", timeline, at)};
        // A clip may start and end at the same time, but one from 2 to 1.5 is refused.
        if (clip.end < clip.start) R::Fail(at, "'end' comes before 'start'");
        track.clips.push_back(clip);
    }
}

void ReadMarkers(const json& entry, const TimelineAsset& timeline, TimelineTrack& track,
                 const std::string& where) {
    const json& markers = R::OptionalArray(entry, "markers", where);
    for (std::size_t i = 0; i < markers.size(); ++i) {
        const std::string at = Item(where, "marker", i);
        R::ExpectObject(markers[i], at);
        R::CheckKeys(markers[i], {"time", "method"}, at);
        track.markers.push_back(
            {TimeIn(markers[i], "time", timeline, at), R::RequireString(markers[i], "method", at)});
    }
    // Unlike keys, markers may be listed in any order, and FireMarkers walks them front to back
    // without sorting. The stable sort keeps markers with equal times in file order, so that is
    // also the order they fire in.
    std::stable_sort(
        track.markers.begin(), track.markers.end(),
        [](const TimelineMarker& a, const TimelineMarker& b) { return a.time < b.time; });
}

TimelineTrackType TrackType(const json& entry, const std::string& where) {
    const std::string type = R::RequireString(entry, "type", where);
    if (type == "transform") return TimelineTrackType::Transform;
    if (type == "activation") return TimelineTrackType::Activation;
    if (type == "signal") return TimelineTrackType::Signal;
    // Matching is exact and case-sensitive, so "Signal" ends up here. No return follows because
    // Fail has to leave by throwing.
    R::Fail(where, "'type' must be transform, activation or signal, got \"" + type + "\"");
}

TimelineTrack ReadTrack(const json& entry, const TimelineAsset& timeline,
                        const std::string& where) {
    R::ExpectObject(entry, where);
    R::CheckKeys(entry, {"name", "type", "target", "position", "rotation", "clips", "markers"},
                 where);
    TimelineTrack track;
    track.name = R::RequireString(entry, "name", where);
    track.type = TrackType(entry, where);
    track.target = R::OptionalString(entry, "target", where);
    // Keys, clips and markers are read and checked whatever the track's type. PlayableDirector
    // uses only those that fit the type, so position keys on a signal track must be valid but have
    // no effect.
    track.position = ReadKeys(entry, "position", timeline, where);
    track.rotation = ReadKeys(entry, "rotation", timeline, where);
    ReadClips(entry, timeline, track, where);
    ReadMarkers(entry, timeline, track, where);
    return track;
}

void ReadTracks(const json& data, TimelineAsset& timeline) {
    const json& tracks = R::OptionalArray(data, "tracks", "");
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        // The name is wanted here only for messages, before ReadTrack has checked it. Each test
        // protects the next: indexing a const object by a missing key is undefined, and converting
        // a non-string throws a JSON library error that Parse does not catch. An unnamed third
        // entry is called "track 3".
        const bool named =
            tracks[i].is_object() && tracks[i].contains("name") && tracks[i]["name"].is_string();
        const std::string where = named ? "track '" + tracks[i]["name"].get<std::string>() + "'"
                                        : "track " + std::to_string(i + 1);
        timeline.tracks.push_back(ReadTrack(tracks[i], timeline, where));
    }
}

}  // namespace

std::unique_ptr<TimelineAsset> TimelineReader::Load(const std::filesystem::path& path,
                                                    std::string& error) {
    json data;
    if (!JsonFile::Read(path, data, error)) return nullptr;
    // For a file Intro.json the asset is named "Intro", while error messages start with the whole
    // path.
    return Parse(data, path.stem().string(), path.string(), error);
}

std::unique_ptr<TimelineAsset> TimelineReader::Parse(const json& data, const std::string& name,
                                                     const std::string& source,
                                                     std::string& error) {
    auto timeline = std::make_unique<TimelineAsset>();
    timeline->name = name;
    try {
        R::ExpectObject(data, "");
        R::CheckKeys(data, {"duration", "tracks"}, "");
        // Has to be read before the tracks, since TimeIn compares against it; at the default of 0
        // every later time would be refused.
        timeline->duration = R::RequireNumber(data, "duration", "");
        // Written as a negation so that NaN, which fails every comparison, is refused along with 0
        // and negative numbers.
        if (!(timeline->duration > 0.0f))
            R::Fail("", R::Expected("duration", "a number of seconds above 0", data["duration"]));
        ReadTracks(data, *timeline);
    } catch (const AnimationDataError& failure) {
        error = source + ": " + failure.what();
        // The half-filled asset is freed here, so callers get a complete timeline or null.
        return nullptr;
    }
    return timeline;
}

}  // namespace dv
