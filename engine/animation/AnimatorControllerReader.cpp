/*
 * Builds an AnimatorController from JSON and stops at the first thing that does not fit, with a
 * message saying where it is. Load reads the file and Parse does the rest: parameters come before
 * layers because conditions look them up, and within a layer the states come before the default
 * and the transitions, which refer to them. Names are turned into indices on the way, so the
 * animator tests conditions without searching. Helpers report problems by exception, and Parse
 * turns these into an error text and a null result, so a half-read controller is not handed out.
 */
#include "engine/animation/AnimatorControllerReader.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationDataError.h"
#include "engine/animation/AnimationDataReader.h"
#include "engine/sceneio/JsonFile.h"

namespace dv {

namespace {

using json = nlohmann::json;
using R = AnimationDataReader;

// "state 'Walk', event 2": items are counted from 1 in messages.
std::string Join(const std::string& where, const std::string& item) {
    // An empty WHERE stands for the top level of the file, or for the only layer, and adds no
    // leading comma.
    return where.empty() ? item : where + ", " + item;
}

std::string Numbered(const std::string& where, const char* item, std::size_t index) {
    return Join(where, std::string(item) + " " + std::to_string(index + 1));
}

// Runs before the entry has been checked, so it tests for an object with a string name itself and
// falls back to the number for anything else.
std::string Named(const std::string& where, const char* item, const json& entry,
                  std::size_t index) {
    if (entry.is_object() && entry.contains("name") && entry["name"].is_string()) {
        return Join(where, std::string(item) + " '" + entry["name"].get<std::string>() + "'");
    }
    return Numbered(where, item, index);
}

AnimatorParameterType ParameterType(const json& entry, const std::string& where) {
    const std::string type = R::RequireString(entry, "type", where);
    if (type == "bool") return AnimatorParameterType::Bool;
    if (type == "float") return AnimatorParameterType::Float;
    if (type == "int") return AnimatorParameterType::Int;
    if (type == "trigger") return AnimatorParameterType::Trigger;
    // Fail leaves by exception, which is why no return follows it.
    R::Fail(where, "'type' must be bool, float, int or trigger, got \"" + type + "\"");
}

// Needs parameter.type to be set already, since the type decides which field is filled and which
// JSON kind is accepted. Without a "default" the parameter keeps its initial value.
void ReadDefault(const json& entry, AnimatorParameter& parameter, const std::string& where) {
    if (!entry.contains("default")) return;
    const json& value = entry["default"];
    switch (parameter.type) {
        case AnimatorParameterType::Bool:
        // A trigger may default to true; it then starts out set and can fire a transition without
        // a SetTrigger call.
        case AnimatorParameterType::Trigger:
            if (!value.is_boolean()) R::Fail(where, R::Expected("default", "true or false", value));
            parameter.boolValue = value.get<bool>();
            break;
        case AnimatorParameterType::Float:
            if (!value.is_number()) R::Fail(where, R::Expected("default", "a number", value));
            parameter.floatValue = value.get<float>();
            break;
        case AnimatorParameterType::Int:
            // A number written as 2.0 is refused here, because the JSON library stores it as
            // floating point.
            if (!value.is_number_integer())
                R::Fail(where, R::Expected("default", "an integer", value));
            parameter.intValue = value.get<int>();
            break;
    }
}

void ReadParameters(const json& data, AnimatorController& controller) {
    const json& list = R::OptionalArray(data, "parameters", "");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string where = Named("", "parameter", list[i], i);
        R::ExpectObject(list[i], where);
        R::CheckKeys(list[i], {"name", "type", "default"}, where);
        AnimatorParameter parameter;
        parameter.name = R::RequireString(list[i], "name", where);
        // Tested before the parameter is added, so it is not compared with itself. A second one of
        // the same name could not be reached, as lookups stop at the first.
        if (controller.FindParameter(parameter.name) >= 0) R::Fail(where, "declared twice");
        parameter.type = ParameterType(list[i], where);
        ReadDefault(list[i], parameter, where);
        // The position in this list is the index that conditions store, so the order must not
        // change after the layers are read.
        controller.parameters.push_back(std::move(parameter));
    }
}

AnimationEvent ReadEvent(const json& entry, const std::string& where) {
    R::ExpectObject(entry, where);
    R::CheckKeys(entry, {"time", "method"}, where);
    AnimationEvent event;
    event.normalizedTime = R::RequireNumber(entry, "time", where);
    // The time is a fraction of the state's length, not seconds: 0.25 in a state of length 2 comes
    // after half a second at speed 1. Both 0 and 1 are allowed.
    if (event.normalizedTime < 0.0f || event.normalizedTime > 1.0f) {
        R::Fail(where, R::Expected("time", "a normalised time in 0..1", entry["time"]));
    }
    event.method = R::RequireString(entry, "method", where);
    return event;
}

PoseProperty ReadProperty(const json& entry, const std::string& where) {
    const std::string property = R::RequireString(entry, "property", where);
    if (property == "position") return PoseProperty::Position;
    if (property == "rotation") return PoseProperty::Rotation;
    if (property == "scale") return PoseProperty::Scale;
    R::Fail(where, "'property' must be position, rotation or scale, got \"" + property + "\"");
}

PoseCurve ReadCurve(const json& entry, const std::string& where) {
    R::ExpectObject(entry, where);
    R::CheckKeys(entry, {"path", "property", "keys"}, where);
    PoseCurve curve;
    curve.path = R::RequireString(entry, "path", where);
    curve.property = ReadProperty(entry, where);
    const json& keys = R::Require(entry, "keys", where);
    // Refusing an empty list means a curve from a file has at least one key to sample.
    if (!keys.is_array() || keys.empty())
        R::Fail(where, R::Expected("keys", "a non-empty array", keys));
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string at = Numbered(where, "key", i);
        R::ExpectObject(keys[i], at);
        R::CheckKeys(keys[i], {"t", "value"}, at);
        PoseKey key;
        key.time = R::RequireNumber(keys[i], "t", at);
        if (key.time < 0.0f || key.time > 1.0f)
            R::Fail(at, R::Expected("t", "a normalised time in 0..1", keys[i]["t"]));
        // Only a step back in time is refused. Times 0, 0.5, 0.5, 1 pass, so two keys may share a
        // time, while 0, 0.5, 0.4 fails at key 3. Unlike events, keys are not sorted for the file.
        if (!curve.keys.empty() && key.time < curve.keys.back().time)
            R::Fail(at, "keys must be in time order");
        key.value = R::ReadVector3(R::Require(keys[i], "value", at), at + ", 'value'");
        curve.keys.push_back(key);
    }
    return curve;
}

AnimatorState ReadState(const json& entry, const std::string& where) {
    R::ExpectObject(entry, where);
    R::CheckKeys(entry, {"name", "length", "loop", "speed", "tag", "events", "curves"}, where);
    AnimatorState state;
    state.name = R::RequireString(entry, "name", where);
    state.length = R::RequireNumber(entry, "length", where);
    // The animator divides by the length, so 0 must not get through. Written as a negation, the
    // test would refuse NaN as well.
    if (!(state.length > 0.0f))
        R::Fail(where, R::Expected("length", "a number of seconds above 0", entry["length"]));
    state.loop = R::OptionalBool(entry, "loop", where, false);
    state.speed = R::OptionalNumber(entry, "speed", where, 1.0f);
    // A speed of 0 is allowed and keeps the state at the time it was entered with.
    if (state.speed < 0.0f) R::Fail(where, R::Expected("speed", "0 or more", entry["speed"]));
    state.tag = R::OptionalString(entry, "tag", where);
    const json& events = R::OptionalArray(entry, "events", where);
    for (std::size_t i = 0; i < events.size(); ++i) {
        state.events.push_back(ReadEvent(events[i], Numbered(where, "event", i)));
    }
    // The animator fires a pass's events in time order; equal times keep the file's order.
    std::stable_sort(state.events.begin(), state.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) {
                         return a.normalizedTime < b.normalizedTime;
                     });
    const json& curves = R::OptionalArray(entry, "curves", where);
    for (std::size_t i = 0; i < curves.size(); ++i) {
        state.curves.push_back(ReadCurve(curves[i], Numbered(where, "curve", i)));
    }
    return state;
}

// Searches the states read so far, so it gives right answers only once ReadStates has filled the
// layer.
int StateIndex(const AnimatorLayer& layer, const json& entry, const char* key,
               const std::string& where) {
    const std::string name = R::RequireString(entry, key, where);
    const int index = layer.FindState(name);
    if (index < 0) R::Fail(where, std::string("'") + key + "' names no state: \"" + name + "\"");
    return index;
}

// A condition names its parameter and at most one test; a trigger has none, a bool "equals".
AnimatorCondition ReadCondition(const json& entry, const AnimatorController& controller,
                                const std::string& where) {
    R::ExpectObject(entry, where);
    R::CheckKeys(entry, {"param", "equals", "greater", "less"}, where);
    const std::string name = R::RequireString(entry, "param", where);
    const int index = controller.FindParameter(name);
    if (index < 0) R::Fail(where, "unknown parameter \"" + name + "\"");
    AnimatorCondition condition;
    condition.parameter = static_cast<std::size_t>(index);
    const AnimatorParameterType type = controller.parameters[condition.parameter].type;
    // Counts the test keys present, so that a condition with two of them is refused and neither is
    // silently ignored.
    const int tests = static_cast<int>(entry.contains("equals")) +
                      static_cast<int>(entry.contains("greater")) +
                      static_cast<int>(entry.contains("less"));
    if (type == AnimatorParameterType::Trigger) {
        if (tests != 0)
            R::Fail(where, "a trigger condition takes no 'equals', 'greater' or 'less'");
        condition.mode = AnimatorConditionMode::TriggerSet;
        return condition;
    }
    if (tests != 1) R::Fail(where, "needs exactly one of 'equals', 'greater', 'less'");
    if (type == AnimatorParameterType::Bool) {
        // The count alone does not settle this: a bool with a single "greater" passes it and is
        // stopped here.
        if (!entry.contains("equals") || !entry["equals"].is_boolean()) {
            R::Fail(where, "a bool condition needs 'equals': true or false");
        }
        condition.mode = AnimatorConditionMode::Equals;
        condition.boolValue = entry["equals"].get<bool>();
        return condition;
    }
    if (entry.contains("equals")) {
        // Floats get no equality test; from here on "equals" belongs to an int parameter.
        if (type == AnimatorParameterType::Float)
            R::Fail(where, "a float condition takes 'greater' or 'less'");
        if (!entry["equals"].is_number_integer())
            R::Fail(where, R::Expected("equals", "an integer", entry["equals"]));
        condition.mode = AnimatorConditionMode::Equals;
        // The integer is stored as a float because one threshold field serves all number tests;
        // the animator converts the parameter's value in the same way.
        condition.threshold = entry["equals"].get<float>();
        return condition;
    }
    // Exactly one test is present and it is not "equals", so without "greater" it must be "less".
    const char* key = entry.contains("greater") ? "greater" : "less";
    condition.mode =
        entry.contains("greater") ? AnimatorConditionMode::Greater : AnimatorConditionMode::Less;
    // An int parameter may have a fractional threshold: "greater" 2.5 first holds at 3.
    condition.threshold = R::RequireNumber(entry, key, where);
    return condition;
}

AnimatorTransition ReadTransition(const json& entry, const AnimatorLayer& layer,
                                  const AnimatorController& controller, const std::string& where) {
    R::ExpectObject(entry, where);
    R::CheckKeys(entry, {"from", "to", "conditions", "exitTime", "duration"}, where);
    AnimatorTransition transition;
    // "Any" is recognised before the state names are searched, so a state called "Any" cannot be
    // named as a source. In "to" the word has no special meaning and must be a state.
    const bool fromAny = entry.contains("from") && entry["from"] == "Any";
    transition.from =
        fromAny ? AnimatorTransition::kAnyState : StateIndex(layer, entry, "from", where);
    transition.to = StateIndex(layer, entry, "to", where);
    const json& conditions = R::OptionalArray(entry, "conditions", where);
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        transition.conditions.push_back(
            ReadCondition(conditions[i], controller, Numbered(where, "condition", i)));
    }
    // Leaving the key out keeps exitTime empty, and the animator then skips the time test. There
    // is no upper limit, as values above 1 count further passes of the source state.
    if (entry.contains("exitTime")) {
        transition.exitTime = R::RequireNumber(entry, "exitTime", where);
        if (*transition.exitTime < 0.0f)
            R::Fail(where, R::Expected("exitTime", "0 or more", entry["exitTime"]));
    }
    // Given in seconds, unlike exitTime. The default of 0 makes the target start in the same step
    // that takes the transition.
    transition.duration = R::OptionalNumber(entry, "duration", where, 0.0f);
    if (transition.duration < 0.0f)
        R::Fail(where, R::Expected("duration", "0 or more seconds", entry["duration"]));
    // Without either it would fire on every frame it is tried.
    if (transition.conditions.empty() && !transition.exitTime)
        R::Fail(where, "needs 'conditions' or an 'exitTime'");
    return transition;
}

void ReadStates(const json& entry, AnimatorLayer& layer, const std::string& layerWhere) {
    const json& states = R::Require(entry, "states", layerWhere);
    if (!states.is_array() || states.empty()) {
        R::Fail(layerWhere, R::Expected("states", "a non-empty array", states));
    }
    for (std::size_t i = 0; i < states.size(); ++i) {
        const std::string where = Named(layerWhere, "state", states[i], i);
        AnimatorState state = ReadState(states[i], where);
        // State names must be unique within a layer because FindState yields a single index;
        // another layer may use the same name again.
        if (layer.FindState(state.name) >= 0) R::Fail(where, "declared twice");
        layer.states.push_back(std::move(state));
    }
}

// Messages name a layer only when the file has more than one.
AnimatorLayer ReadLayer(const json& entry, const AnimatorController& controller,
                        const std::string& where) {
    R::ExpectObject(entry, where);
    R::CheckKeys(entry, {"name", "default", "states", "transitions"}, where);
    AnimatorLayer layer;
    layer.name = R::OptionalString(entry, "name", where, "Base");
    ReadStates(entry, layer, where);
    // Without a "default" the layer starts in its first state. Index 0 exists because ReadStates
    // refuses an empty list.
    layer.defaultState = entry.contains("default") ? StateIndex(layer, entry, "default", where) : 0;
    const json& transitions = R::OptionalArray(entry, "transitions", where);
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        layer.transitions.push_back(
            ReadTransition(transitions[i], layer, controller, Numbered(where, "transition", i)));
    }
    return layer;
}

void ReadLayers(const json& data, AnimatorController& controller) {
    const json& layers = R::Require(data, "layers", "");
    if (!layers.is_array() || layers.empty())
        R::Fail("", R::Expected("layers", "a non-empty array", layers));
    for (std::size_t i = 0; i < layers.size(); ++i) {
        // With one layer a message reads "state 'Walk', event 2"; with two it reads "layer
        // 'Upper', state 'Walk', event 2".
        const std::string where = layers.size() > 1 ? Named("", "layer", layers[i], i) : "";
        controller.layers.push_back(ReadLayer(layers[i], controller, where));
    }
}

}  // namespace

std::unique_ptr<AnimatorController> AnimatorControllerReader::Load(
    const std::filesystem::path& path, std::string& error) {
    json data;
    if (!JsonFile::Read(path, data, error)) return nullptr;
    // The controller is named after the file, so "Soldier.json" gives "Soldier", while the full
    // path goes in front of error messages.
    return Parse(data, path.stem().string(), path.string(), error);
}

std::unique_ptr<AnimatorController> AnimatorControllerReader::Parse(const json& data,
                                                                    const std::string& name,
                                                                    const std::string& source,
                                                                    std::string& error) {
    // Held by a unique_ptr from the start, so what was built is freed when reading ends in an
    // exception.
    auto controller = std::make_unique<AnimatorController>();
    controller->name = name;
    try {
        R::ExpectObject(data, "");
        R::CheckKeys(data, {"parameters", "layers"}, "");
        ReadParameters(data, *controller);
        ReadLayers(data, *controller);
    } catch (const AnimationDataError& failure) {
        error = source + ": " + failure.what();
        return nullptr;
    } catch (const json::exception& failure) {
        // A value of the right kind but out of range (an int default of 1e12) lands here.
        error = source + ": " + failure.what();
        return nullptr;
    }
    return controller;
}

}  // namespace dv
