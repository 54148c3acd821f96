/*
 * Turns the lifecycle callbacks a component receives into strings that a test can compare, in the
 * order they came. Recorders that share one list interleave their entries, which shows the order
 * across objects.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace dv::test {

// Writes "<object>.<Hook>" into a shared log for every lifecycle hook it receives.
class HookRecorder : public Behaviour {
public:
    explicit HookRecorder(std::vector<std::string>& sink, bool recordUpdates = true)
        : log(sink), updates(recordUpdates) {}

    void Ping() { Record("Ping"); }
    DV_METHODS(HookRecorder, Behaviour, DV_METHOD(HookRecorder, Ping))

protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void FixedUpdate() override {
        if (updates) Record("FixedUpdate");
    }
    void Update() override {
        if (updates) Record("Update");
    }
    void LateUpdate() override {
        if (updates) Record("LateUpdate");
    }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

private:
    void Record(const char* hook) { log.push_back(GetGameObject().Name() + "." + hook); }
    // Held by reference, so the list must outlive the component: OnDestroy still appends to it.
    std::vector<std::string>& log;
    // False leaves out only FixedUpdate, Update and LateUpdate.
    bool updates;
};

}  // namespace dv::test
