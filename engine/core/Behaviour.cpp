/*
 * Gives a behaviour its enabling, routines and delayed calls by forwarding to the current Engine's
 * services. Each request except StopRoutine, which needs only the handle, passes this behaviour
 * along, so the services can tell whose work to start, cancel or look up.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace dv {

void Behaviour::SetEnabled(bool value) {
    Engine::Current().Lifecycle().SetEnabled(*this, value);
}

// Both are needed: an enabled behaviour on an inactive object gives false.
bool Behaviour::IsActiveAndEnabled() const {
    return enabled && GetGameObject().ActiveInHierarchy();
}

// Only the object's active state is tested, so a disabled behaviour can still start routines. A
// refusal returns a default handle.
RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!GetGameObject().ActiveInHierarchy()) {
        spdlog::warn("A routine cannot start on '{}': the object is inactive",
                     GetGameObject().Name());
        return {};
    }
    return Engine::Current().Routines().Start(std::move(routine), this);
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    Engine::Current().Routines().Stop(handle);
}

void Behaviour::StopAllRoutines() {
    Engine::Current().Routines().StopAllOf(this);
}

void Behaviour::Invoke(std::string_view method, float delay) {
    // Shares Schedule with InvokeRepeating; -1.0 fills the place of the rate.
    Engine::Current().Invokes().Schedule(*this, method, delay, -1.0);
}

void Behaviour::InvokeRepeating(std::string_view method, float delay, float rate) {
    Engine::Current().Invokes().Schedule(*this, method, delay, rate);
}

void Behaviour::CancelInvoke() {
    // Passing nullopt instead of a name asks for no particular method.
    Engine::Current().Invokes().Cancel(*this, std::nullopt);
}

void Behaviour::CancelInvoke(std::string_view method) {
    Engine::Current().Invokes().Cancel(*this, method);
}

bool Behaviour::IsInvoking(std::string_view method) const {
    return Engine::Current().Invokes().IsScheduled(*this, method);
}

// An unknown name runs nothing and returns false, so callers can detect a misspelt method.
bool Behaviour::CallMethod(std::string_view name) {
    MethodTable::Call call = Methods().Find(name);
    if (call == nullptr) return false;
    call(*this);
    return true;
}

}  // namespace dv
