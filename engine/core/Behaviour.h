#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"

namespace dv {

class Collider;
struct Collision;

// A component with the lifecycle hooks of Lifecycle.h, an enabled flag, routines and calls by
// method name. The game's components derive from it.
class Behaviour : public Component {
public:
    bool IsEnabled() const { return enabled; }
    // Turns the component on or off; OnEnable/OnDisable follow when its object is active.
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;

    // Runs ROUTINE now until its first wait; it then resumes as its waits end. Refused (with a
    // warning, invalid handle) while the object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Calls the method named METHOD (from Methods()) after DELAY seconds of game time.
    void Invoke(std::string_view method, float delay);
    // Calls METHOD after DELAY seconds and then every RATE seconds of game time.
    void InvokeRepeating(std::string_view method, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;

    // Calls the method named NAME on this component; false when its type has none.
    bool CallMethod(std::string_view name);
    // The methods this type offers by name; override with DV_METHODS.
    virtual const MethodTable& Methods() const { return MethodTable::Empty(); }

    // Contact hooks, called by the physics system after each fixed step.
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A type that leaves a per-frame hook as it is gets it called once: the empty hook marks the
    // behaviour and the engine passes it by after (most components, renderers and colliders,
    // have none). An override must not call these.
    virtual void FixedUpdate() { inheritedHooks |= kFixedUpdateHook; }
    virtual void Update() { inheritedHooks |= kUpdateHook; }
    virtual void LateUpdate() { inheritedHooks |= kLateUpdateHook; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The app went to the background (true) or came back (false); see Engine::SendApplicationPause.
    virtual void OnApplicationPause(bool paused) { (void)paused; }

private:
    friend class Engine;
    friend class ObjectLifecycle;
    bool enabled = true;
    bool started = false;
    bool enableCalled = false;  // OnEnable ran and OnDisable has not since
    // Places in the engine's lists of behaviours to call each frame, one list per hook
    // (FixedUpdate, Update, LateUpdate); -1 where not listed.
    int liveSlots[3] = {-1, -1, -1};
    static constexpr std::uint8_t kFixedUpdateHook = 1;
    static constexpr std::uint8_t kUpdateHook = 2;
    static constexpr std::uint8_t kLateUpdateHook = 4;
    std::uint8_t inheritedHooks = 0;  // the per-frame hooks found empty
};

}  // namespace dv

// Declares the methods of TYPE callable by name, after those of BASE:
//   DV_METHODS(GunController, dv::Behaviour, DV_METHOD(GunController, OnFireShot))
#define DV_METHODS(Type, Base, ...)                                            \
    const ::dv::MethodTable& Methods() const override {                        \
        static const ::dv::MethodTable table({__VA_ARGS__}, &Base::Methods()); \
        return table;                                                          \
    }
