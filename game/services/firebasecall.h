#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "platform/device/DependencyStatus.h"
#include "platform/remoteconfig/TaskStatus.h"

namespace QX {

// Brings up the analytics service and the remote configuration once per run, copies the five
// tuning switches into GlobalConstant and reports whether the device was online. Every step
// after the dependency check continues on the main thread when the service answers.
class firebasecall : public dv::Behaviour {
public:
    // The first firebasecall to wake; only it runs the start-up chain.
    static dv::Ref<firebasecall> Instance;
    // What the analytics platform's dependency check answered.
    dv::platform::DependencyStatus dependencyStatus =
        dv::platform::DependencyStatus::UnavailableOther;
    // The analytics service may be used; the FB_ events of AnalyticsManager wait for it.
    bool firebaseInitialized = false;

    // Starts the dependency check; the rest of the chain follows when it answers.
    void OnServices();
    // Enables analytics, registers the remote defaults and starts the fetch.
    void InitializeServices();
    // Fetches fresh remote values (no cache) and hands the outcome to FetchComplete.
    void FetchDataAsync();
    // Logs how the fetch ended; on success activates the values and applies them.
    void FetchComplete(dv::platform::TaskStatus fetchTask);
    // Copies the five remote values into GlobalConstant and logs them.
    void GetRemoteData();
    // Reports "Internet_Available" or "Internet_Notavailable" to both analytics services.
    void CheckInterNet();

protected:
    void Awake() override;

private:
    void OnDependencies(dv::platform::DependencyStatus status);
    void OnActivated();
};

}  // namespace QX
