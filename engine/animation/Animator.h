#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorLayerPlayback.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/AnimatorUpdateMode.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace dv {

template <class T>
class FieldTable;

// Plays a controller's state machines on its object: parameters drive transitions, states call
// event methods on the object (SendMessage) and drive the pose curves of named children. The
// AnimationSystem advances it in the Animation phase; a disabled animator is left as it is.
// Unknown parameter and state names log one warning each and change nothing.
class Animator : public Behaviour {
public:
    // Scene data: "controller" (a name), "speed", "updateMode".
    static void Describe(FieldTable<Animator>& f);

    // Uses CONTROLLER (or none) from its default states with its parameter defaults.
    void SetController(const AnimatorController* controller);
    const AnimatorController* Controller() const { return controller; }
    // The controller "Soldier" from the animation system's library, now or at Awake.
    void SetControllerName(std::string name);
    const std::string& ControllerName() const { return controllerName; }

    // Parameters by name ("Run", "idleRnadomness"); a read of an unknown one gives false / 0.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    // Sets the trigger until a transition that tests it fires.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Jumps to STATE of LAYER (-1: the first layer that has it) at NORMALIZEDTIME (0..1),
    // cancelling a transition in progress; events before that time do not fire.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    // True when LAYER's current state is NAME.
    bool IsInState(std::string_view stateName, int layer = 0) const;
    // Name, tag, normalised time, length and loop of LAYER's current state (empty for no layer).
    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    int LayerCount() const { return static_cast<int>(layers.size()); }

    // 1 is normal speed, 0 holds the pose, 2 plays twice as fast.
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    // Game time (Normal) or real time (UnscaledTime, for menus shown at time scale 0).
    AnimatorUpdateMode UpdateMode() const { return updateMode; }
    void SetUpdateMode(AnimatorUpdateMode value) { updateMode = value; }

    // Engine side: one advance by this frame's delta of its clock (AnimationSystem).
    void Step();

protected:
    void Awake() override;

private:
    AnimatorParameter* FindParameter(std::string_view name, AnimatorParameterType type);
    const AnimatorParameter* FindParameter(std::string_view name, AnimatorParameterType type) const;
    void WarnOnce(const std::string& key, const std::string& message) const;
    void ResolveControllerName();

    // False when an event changed what plays (Play, a new controller): the step ends there.
    bool AdvanceLayer(std::size_t index, double seconds);
    bool FireEvents(const AnimatorState& state, const AnimatorLayerPlayback& playback, double to);
    void UpdateTransitions(std::size_t index, double seconds);
    bool ConditionsHold(const AnimatorTransition& transition) const;
    bool CanTake(const AnimatorTransition& transition, const AnimatorLayerPlayback& playback) const;
    void Take(const AnimatorTransition& transition, AnimatorLayerPlayback& playback);
    void Enter(AnimatorLayerPlayback& playback, int state, double normalizedTime);
    void ApplyCurves(std::size_t index);
    Transform* CurveTarget(const std::string& path);

    const AnimatorController* controller = nullptr;
    std::string controllerName;
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    std::vector<AnimatorParameter> values;
    std::vector<AnimatorLayerPlayback> layers;
    std::map<std::string, Ref<Transform>, std::less<>> curveTargets;
    mutable std::set<std::string, std::less<>> warned;
    unsigned playGeneration = 0;  // changes on Play and SetController
};

}  // namespace dv
