/*
 * Advances one state machine per controller layer and turns its current state into messages to the
 * object and local transforms on the object or its children. Step takes the layers in order; for
 * each it moves the time and fires events, then handles transitions, then samples curves, so the
 * pose comes from the state the transitions left current. The controller is shared and read-only;
 * what changes is kept in values and layers, which use the same indices as the controller's lists.
 * Event handlers may call back into the animator, and playGeneration tells the running step that
 * its playback data was replaced.
 */
#include "engine/animation/Animator.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorControllerLibrary.h"
#include "engine/animation/TimeWindow.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogSafe.h"
#include "engine/core/Rotation.h"
#include "engine/core/Time.h"
#include "engine/sceneio/FieldTable.h"

namespace dv {

namespace {
// A jump over more loops than this in one frame fires the events of the last ones only.
constexpr double kMaxLoopsPerStep = 64.0;

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

// Maps the running time to the 0..1 range of the clip: 2.25 gives 0.25 in a looping state and 1 in
// any other, which therefore holds its last pose.
float ClipTime(const AnimatorState& state, double normalizedTime) {
    if (!state.loop) return static_cast<float>(std::min(normalizedTime, 1.0));
    return static_cast<float>(normalizedTime - std::floor(normalizedTime));
}
}  // namespace

// The controller name is bound to its setter, so setting it on an awake animator also resolves it.
// The other two are plain values that Step reads afresh.
void Animator::Describe(FieldTable<Animator>& f) {
    f.Add("controller", &Animator::SetControllerName);
    f.Add("speed", &Animator::speed);
    f.Add("updateMode", &Animator::updateMode);
}

void Animator::SetController(const AnimatorController* value) {
    controller = value;
    // Changed even when the same controller is set again: the layers are rebuilt below, and a step
    // that is firing events still holds references into the old ones.
    ++playGeneration;
    // A copy, so that setting a parameter here leaves the shared controller and its other
    // animators alone.
    values = controller != nullptr ? controller->parameters : std::vector<AnimatorParameter>{};
    layers.clear();
    curveTargets.clear();
    if (controller == nullptr) return;
    for (const AnimatorLayer& layer : controller->layers) {
        AnimatorLayerPlayback playback;
        playback.state = layer.defaultState;
        layers.push_back(playback);
    }
}

void Animator::SetControllerName(std::string name) {
    controllerName = std::move(name);
    if (IsAwake()) ResolveControllerName();
}

void Animator::Awake() {
    if (AnimationSystem* system = AnimationSystem::Current()) system->Add(*this);
    ResolveControllerName();
}

void Animator::ResolveControllerName() {
    // An empty name keeps the present controller, so one passed to SetController before Awake
    // survives.
    if (controllerName.empty()) return;
    AnimationSystem* system = AnimationSystem::Current();
    AnimatorControllerLibrary* library = system != nullptr ? system->Controllers() : nullptr;
    if (library == nullptr) {
        spdlog::error("Animator on '{}': no animator library to load '{}' from",
                      GetGameObject().Name(), LogSafe(controllerName));
        return;
    }
    // Find has already logged a name it cannot load. The null it returns then clears the animator,
    // and Step does nothing.
    SetController(library->Find(controllerName));
}

// KEY decides what counts as a repeat. Its prefix ("type:", "path:") keeps different problems with
// one name apart. The set is mutable so that const getters can warn too.
void Animator::WarnOnce(const std::string& key, const std::string& message) const {
    if (warned.insert(key).second) {
        spdlog::warn("Animator on '{}': {}", GetGameObject().Name(), message);
    }
}

// The first parameter with the name settles the search: if its type differs, the result is null,
// not a later match. The pointer refers into values and lasts until the next SetController.
const AnimatorParameter* Animator::FindParameter(std::string_view name,
                                                 AnimatorParameterType type) const {
    for (const AnimatorParameter& parameter : values) {
        if (parameter.name != name) continue;
        if (parameter.type == type) return &parameter;
        WarnOnce("type:" + std::string(name), "parameter '" + std::string(name) + "' is a " +
                                                  TypeName(parameter.type) + ", not a " +
                                                  TypeName(type));
        return nullptr;
    }
    WarnOnce("parameter:" + std::string(name), "no parameter '" + std::string(name) + "'");
    return nullptr;
}

AnimatorParameter* Animator::FindParameter(std::string_view name, AnimatorParameterType type) {
    // The element belongs to this non-const object's own values, which is why the const can be
    // cast away.
    return const_cast<AnimatorParameter*>(std::as_const(*this).FindParameter(name, type));
}

void Animator::SetBool(std::string_view name, bool value) {
    if (auto* parameter = FindParameter(name, AnimatorParameterType::Bool))
        parameter->boolValue = value;
}

bool Animator::GetBool(std::string_view name) const {
    const auto* parameter = FindParameter(name, AnimatorParameterType::Bool);
    return parameter != nullptr && parameter->boolValue;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (auto* parameter = FindParameter(name, AnimatorParameterType::Float))
        parameter->floatValue = value;
}

float Animator::GetFloat(std::string_view name) const {
    const auto* parameter = FindParameter(name, AnimatorParameterType::Float);
    return parameter != nullptr ? parameter->floatValue : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (auto* parameter = FindParameter(name, AnimatorParameterType::Int))
        parameter->intValue = value;
}

int Animator::GetInteger(std::string_view name) const {
    const auto* parameter = FindParameter(name, AnimatorParameterType::Int);
    return parameter != nullptr ? parameter->intValue : 0;
}

// A trigger is kept in boolValue like a bool, but the type check in FindParameter stops SetBool
// and GetBool from reaching it.
void Animator::SetTrigger(std::string_view name) {
    if (auto* parameter = FindParameter(name, AnimatorParameterType::Trigger))
        parameter->boolValue = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (auto* parameter = FindParameter(name, AnimatorParameterType::Trigger))
        parameter->boolValue = false;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (controller == nullptr) {
        WarnOnce("nocontroller", "Play(\"" + std::string(stateName) + "\") without a controller");
        return;
    }
    const auto& controllerLayers = controller->layers;
    for (std::size_t i = 0; i < controllerLayers.size(); ++i) {
        // A negative LAYER lets all indices through; one past the last layer matches none and ends
        // in the warning below.
        if (layer >= 0 && static_cast<std::size_t>(layer) != i) continue;
        const int state = controllerLayers[i].FindState(stateName);
        if (state < 0) continue;
        // A negative start is raised to 0, but one above 1 is kept: 2.5 in a looping state starts
        // halfway through its third pass.
        Enter(layers[i], state, std::max(0.0, static_cast<double>(normalizedTime)));
        ++playGeneration;
        return;
    }
    WarnOnce("state:" + std::to_string(layer) + ":" + std::string(stateName),
             "no state '" + std::string(stateName) + "'" +
                 (layer >= 0 ? " in layer " + std::to_string(layer) : ""));
}

bool Animator::IsInState(std::string_view stateName, int layer) const {
    return GetCurrentStateInfo(layer).name == stateName;
}

// While a transition with a duration is pending, this still reports the source state. The time is
// not wrapped, so 3.25 means a quarter into the fourth pass of a looping state.
AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    // Without a controller LayerCount is 0, so this test also keeps the code below from reading a
    // null controller.
    if (layer < 0 || layer >= LayerCount()) {
        WarnOnce("layer:" + std::to_string(layer), "no layer " + std::to_string(layer));
        return {};
    }
    const auto index = static_cast<std::size_t>(layer);
    const AnimatorLayerPlayback& playback = layers[index];
    const AnimatorState& state =
        controller->layers[index].states[static_cast<std::size_t>(playback.state)];
    return {state.name, state.tag, static_cast<float>(playback.normalizedTime), state.length,
            state.loop};
}

void Animator::Step() {
    if (controller == nullptr) return;
    const float delta = updateMode == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime()
                                                                       : Time::DeltaTime();
    const double seconds = static_cast<double>(delta) * static_cast<double>(speed);
    for (std::size_t i = 0; i < layers.size(); ++i) {
        // When an event changed what plays, the rest of the frame is dropped: this layer's
        // transitions and curves as well as the layers after it.
        if (!AdvanceLayer(i, seconds)) return;
        UpdateTransitions(i, seconds);
        ApplyCurves(i);
    }
}

bool Animator::AdvanceLayer(std::size_t index, double seconds) {
    AnimatorLayerPlayback& playback = layers[index];
    const AnimatorState& state =
        controller->layers[index].states[static_cast<std::size_t>(playback.state)];
    // Time counts in passes of the state: 0.5 seconds in a state of length 2 at speed 1 adds 0.25.
    // The length must be above 0, which the reader enforces for files.
    const double to = playback.normalizedTime + seconds * static_cast<double>(state.speed) /
                                                    static_cast<double>(state.length);
    // The new time is stored only after the events, so a handler that asks for the current state
    // sees the time before this advance. After false, PLAYBACK must not be touched, since
    // SetController may have destroyed it.
    if (!FireEvents(state, playback, to)) return false;
    playback.normalizedTime = to;
    playback.justEntered = false;
    return true;
}

// Events fire in time order, once for every pass of their time during this advance, each loop
// included (see TimeWindow for where a pass begins and ends).
bool Animator::FireEvents(const AnimatorState& state, const AnimatorLayerPlayback& playback,
                          double to) {
    if (state.events.empty()) return true;
    const TimeWindow window{playback.normalizedTime, to, playback.justEntered};
    // The tolerance counts a time just short of a whole number as having reached the next loop. A
    // state that does not loop is searched in loop 0 only, however far its time has run.
    const double lastLoop = state.loop ? std::floor(to + TimeWindow::kTolerance) : 0.0;
    // The search starts one loop early because an event at time 1 of loop 1 lies at 2.0, where
    // loop 2 begins. The cap limits long jumps: going from 0 to 200.5 tries loops 136 to 200.
    const double firstLoop =
        state.loop ? std::max(std::floor(window.from) - 1.0, lastLoop - kMaxLoopsPerStep) : 0.0;
    const unsigned generation = playGeneration;
    for (double loop = firstLoop; loop <= lastLoop; loop += 1.0) {
        // Time order depends on the events being sorted within the state; a controller built in
        // code must supply them that way.
        for (const AnimationEvent& event : state.events) {
            if (!window.Contains(loop + static_cast<double>(event.normalizedTime))) continue;
            GetGameObject().SendMessage(event.method);
            // The handler called Play or SetController, so the remaining events belong to a state
            // that was left, and the references held here may be invalid.
            if (generation != playGeneration) return false;
        }
    }
    return true;
}

void Animator::UpdateTransitions(std::size_t index, double seconds) {
    AnimatorLayerPlayback& playback = layers[index];
    if (playback.pendingState >= 0) {
        // The countdown follows the animator's speed but not the state's: a duration of 0.25 at
        // speed 2 with frames of 0.1 seconds ends on the second frame. Time left over is not
        // carried into the target.
        playback.pendingSeconds -= seconds;
        if (playback.pendingSeconds <= TimeWindow::kTolerance)
            Enter(playback, playback.pendingState, 0.0);
        // No other transition is tried while one is pending, nor on the frame its target starts.
        return;
    }
    const auto& transitions = controller->layers[index].transitions;
    // "Any" transitions are tried before those of the current state.
    for (bool fromAny : {true, false}) {
        // The first match in list order wins, and a layer takes at most one transition per step.
        for (const AnimatorTransition& transition : transitions) {
            const bool matches = fromAny ? transition.from == AnimatorTransition::kAnyState
                                         : transition.from == playback.state;
            if (!matches || !CanTake(transition, playback)) continue;
            Take(transition, playback);
            return;
        }
    }
}

bool Animator::CanTake(const AnimatorTransition& transition,
                       const AnimatorLayerPlayback& playback) const {
    // An "Any" transition into the current state would restart it every frame, unless a trigger
    // (cleared when it fires) asks for it once.
    if (transition.from == AnimatorTransition::kAnyState && transition.to == playback.state) {
        const bool usesTrigger = std::any_of(
            transition.conditions.begin(), transition.conditions.end(),
            [](const AnimatorCondition& c) { return c.mode == AnimatorConditionMode::TriggerSet; });
        if (!usesTrigger) return false;
    }
    // The exit time is compared with the unwrapped time, so once reached it stays reached: 0.9
    // still holds at 1.2, and 2.5 waits for the middle of the third pass.
    if (transition.exitTime && playback.normalizedTime + TimeWindow::kTolerance <
                                   static_cast<double>(*transition.exitTime)) {
        return false;
    }
    return ConditionsHold(transition);
}

// All conditions must hold, and an empty list does, which leaves the exit time to decide alone.
// Triggers are only read here; clearing them would lose one when a later condition fails.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& condition : transition.conditions) {
        // The index comes from the controller and is not checked; it fits because values was
        // copied from the same controller's parameters.
        const AnimatorParameter& value = values[condition.parameter];
        const float number = value.type == AnimatorParameterType::Int
                                 ? static_cast<float>(value.intValue)
                                 : value.floatValue;
        bool holds = false;
        switch (condition.mode) {
            case AnimatorConditionMode::Equals:
                holds = value.type == AnimatorParameterType::Bool
                            ? value.boolValue == condition.boolValue
                            : number == condition.threshold;
                break;
            case AnimatorConditionMode::Greater:
                holds = number > condition.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = number < condition.threshold;
                break;
            case AnimatorConditionMode::TriggerSet:
                holds = value.boolValue;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

void Animator::Take(const AnimatorTransition& transition, AnimatorLayerPlayback& playback) {
    // Triggers are used up when the transition is chosen, not when its target starts, so one set
    // again during the duration stays set. Layers share the parameters: a trigger taken by one
    // layer is already clear for the next.
    for (const AnimatorCondition& condition : transition.conditions) {
        if (condition.mode == AnimatorConditionMode::TriggerSet)
            values[condition.parameter].boolValue = false;
    }
    if (transition.duration <= 0.0f) {
        Enter(playback, transition.to, 0.0);
        return;
    }
    // The source keeps playing (events, curves) for the duration, then the target starts.
    playback.pendingState = transition.to;
    playback.pendingSeconds = static_cast<double>(transition.duration);
}

// Play and the transitions both change state through here. Resetting the pending fields is what
// makes Play cancel a transition in progress.
void Animator::Enter(AnimatorLayerPlayback& playback, int state, double normalizedTime) {
    playback.state = state;
    playback.normalizedTime = normalizedTime;
    playback.justEntered = true;
    playback.pendingState = -1;
    playback.pendingSeconds = 0.0;
}

// Values are written outright, without blending, so where two layers drive the same property of
// one child, the later layer wins.
void Animator::ApplyCurves(std::size_t index) {
    const AnimatorLayerPlayback& playback = layers[index];
    const AnimatorState& state =
        controller->layers[index].states[static_cast<std::size_t>(playback.state)];
    const float time = ClipTime(state, playback.normalizedTime);
    for (const PoseCurve& curve : state.curves) {
        Transform* target = CurveTarget(curve.path);
        if (target == nullptr) continue;
        const Vector3 value = curve.Sample(time);
        switch (curve.property) {
            case PoseProperty::Position:
                target->SetLocalPosition(value);
                break;
            case PoseProperty::Rotation:
                target->SetLocalRotation(Rotation::Euler(value));
                break;
            case PoseProperty::Scale:
                target->SetLocalScale(value);
                break;
        }
    }
}

Transform* Animator::CurveTarget(const std::string& path) {
    if (path == ".") return &GetTransform();
    auto found = curveTargets.find(path);
    // An entry whose Ref has become empty is looked up again and replaced. A missing child is not
    // cached, so one added later is found on a following step.
    if (found == curveTargets.end() || !found->second) {
        Transform* target = GetTransform().Find(path);
        if (target == nullptr) {
            WarnOnce("path:" + path, "no child '" + path + "' for a pose curve");
            return nullptr;
        }
        found = curveTargets.insert_or_assign(path, Ref<Transform>(target)).first;
    }
    return found->second.Get();
}

}  // namespace dv
