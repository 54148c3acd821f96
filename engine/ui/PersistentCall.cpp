/*
 * Looks the target up at call time, then either sets its active state or sends it the method name
 * as a message; a call that cannot be delivered ends in a logged warning.
 */
#include "engine/ui/PersistentCall.h"

#include "engine/core/Log.h"
#include "engine/core/LogSafe.h"
#include "engine/sceneio/FieldTable.h"

namespace dv {

void PersistentCall::Describe(FieldTable<PersistentCall>& f) {
    f.Add("target", &PersistentCall::target);
    f.Add("method", &PersistentCall::method);
    f.Add("argument", &PersistentCall::argument);
}

void PersistentCall::Invoke() const {
    GameObject* object = target.Get();
    if (object == nullptr) {
        spdlog::warn("A control calls '{}' on an object that is gone", LogSafe(method));
        return;
    }
    // Tested before SendMessage, so a behaviour's own method called SetActive is not reached from
    // here.
    if (method == "SetActive") {
        object->SetActive(argument);
        return;
    }
    if (!object->SendMessage(method)) {
        spdlog::warn("A control calls '{}' on '{}', which has no such method", LogSafe(method),
                     object->Name());
    }
}

}  // namespace dv
