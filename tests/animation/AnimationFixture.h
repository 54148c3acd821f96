#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLibrary.h"
#include "engine/animation/TimelineLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tests/animation/EventProbe.h"
#include "tests/support/TempDir.h"

namespace dv::test {

// Controller and timeline files in a temporary folder, their libraries, and the real engine
// (fixed 1/60 s frames) with the animation system, as the game sets it up.
class AnimationFixture : public ::testing::Test {
protected:
    // Writes TEXT as FOLDER/NAME.json ("animators" or "timelines").
    void Write(const std::string& folder, const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(dir / folder);
        std::ofstream(dir / folder / (name + ".json")) << text;
    }

    // An object NAME with an EventProbe and an Animator playing the controller file TEXT (the
    // library reads a name once: later calls with that NAME reuse the first TEXT).
    Animator& Animated(const std::string& name, const std::string& text) {
        Write("animators", name, text);
        GameObject* object = GameObject::Create(name);
        object->AddComponent<EventProbe>();
        Animator* animator = object->AddComponent<Animator>();
        animator->SetControllerName(name);
        EXPECT_NE(animator->Controller(), nullptr) << "controller file " << name << " is bad";
        return *animator;
    }

    static EventProbe& Probe(const Animator& animator) {
        return *animator.GetGameObject().GetComponent<EventProbe>();
    }

    // A child of PARENT named NAME.
    static Transform& Child(Transform& parent, const std::string& name) {
        GameObject* child = GameObject::Create(name);
        child->GetTransform().SetParent(&parent, false);
        return child->GetTransform();
    }

    void Frames(int count) { engine.RunFrames(count); }

    TempDir dir{"animation"};
    AnimatorControllerLibrary controllers{dir / "animators"};
    TimelineLibrary timelines{dir / "timelines"};
    Engine engine;
    AnimationSystem& system = engine.AddSystem<AnimationSystem>(&controllers, &timelines);
};

}  // namespace dv::test
