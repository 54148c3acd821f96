#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/animation/AfterAnimationListener.h"
#include "tests/animation/AnimationFixture.h"

namespace dv::test {
namespace {

using Log = std::vector<std::string>;

// Stands in for the ragdoll blender: notes where the animated arm of each body is when it runs,
// between the hooks of its own object.
class PoseReader : public Behaviour, public AfterAnimationListener {
public:
    PoseReader(Log& sink, std::vector<Transform*> watchedArms)
        : log(sink), arms(std::move(watchedArms)) {}

    void OnAfterAnimation() override {
        std::string entry = std::to_string(Time::FrameCount()) + ":after";
        for (const Transform* arm : arms)
            entry += " " + std::to_string(static_cast<int>(arm->LocalPosition().x));
        log.push_back(entry);
    }
    void OnAction() { log.push_back(std::to_string(Time::FrameCount()) + ":event"); }
    DV_METHODS(PoseReader, Behaviour, DV_METHOD(PoseReader, OnAction))

protected:
    void Update() override { log.push_back(std::to_string(Time::FrameCount()) + ":update"); }
    void LateUpdate() override { log.push_back(std::to_string(Time::FrameCount()) + ":late"); }

private:
    Log& log;
    std::vector<Transform*> arms;
};

class AfterAnimationTest : public AnimationFixture {
protected:
    // A body whose arm's x follows the frame count (1 per frame) and that calls OnAction at 0.5.
    Animator& Body(const std::string& name) {
        Animator& animator = Animated(name, R"json({
          "layers": [{"states": [{"name": "Reach", "length": 1, "loop": true,
            "events": [{"time": 0.5, "method": "OnAction"}],
            "curves": [{"path": "Arm", "property": "position",
              "keys": [{"t": 0, "value": [0, 0, 0]}, {"t": 1, "value": [60, 0, 0]}]}]}]}]})json");
        Child(animator.GetTransform(), "Arm");
        return animator;
    }
    static Transform* Arm(const Animator& animator) { return animator.GetTransform().Find("Arm"); }

    Log log;
};

TEST_F(AfterAnimationTest, RunsAfterEveryAnimatorAndBeforeLateUpdateInTheSameFrame) {
    Animator& first = Body("First");
    GameObject* blender = GameObject::Create("Blender");
    Animator& second = Body("Second");  // woke after the listener's object
    auto* reader =
        blender->AddComponent<PoseReader>(log, std::vector<Transform*>{Arm(first), Arm(second)});
    system.AddAfterAnimationListener(*reader);
    // The event of the first body lands on the reader too, to show it comes before the hook.
    first.GetGameObject().AddComponent<PoseReader>(log, std::vector<Transform*>{});

    Frames(30);
    Log frame30;
    std::copy_if(log.begin(), log.end(), std::back_inserter(frame30),
                 [](const std::string& entry) { return entry.starts_with("30:"); });
    // Both arms already at this frame's pose: the hook saw every animator's result.
    const Log expected = {"30:update",      "30:update", "30:event",
                          "30:after 30 30", "30:late",   "30:late"};
    EXPECT_EQ(frame30, expected);
}

TEST_F(AfterAnimationTest, StopsOnceItsComponentIsDestroyedOrWhileItIsDisabled) {
    Animator& body = Body("Body");
    GameObject* blender = GameObject::Create("Blender");
    auto* reader = blender->AddComponent<PoseReader>(log, std::vector<Transform*>{Arm(body)});
    system.AddAfterAnimationListener(*reader);
    const auto afterCount = [&] {
        return std::count_if(log.begin(), log.end(), [](const std::string& e) {
            return e.find(":after") != std::string::npos;
        });
    };
    Frames(3);
    EXPECT_EQ(afterCount(), 3);

    reader->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(afterCount(), 3);
    reader->SetEnabled(true);

    Object::Destroy(reader);
    Frames(1);  // still there until the end of this frame
    EXPECT_EQ(afterCount(), 4);
    Frames(5);
    EXPECT_EQ(afterCount(), 4);
}

}  // namespace
}  // namespace dv::test
