#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/DynamicsWorld.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace dv {
namespace {

// A crate stack and a jointed pair that settle and fall asleep on a floor, a kinematic paddle
// that stands still for three seconds and then sweeps through them, a kinematic lift that stops
// under its rider, and a sleeping crate that game code moves: bodies at rest, standing kinematic
// ones, and both waking. Returns every body's pose after every frame.
std::vector<float> PlayScene(bool skipUnchanged) {
    Engine engine;
    PhysicsWorld& world = engine.AddSystem<PhysicsWorld>();
    static_cast<DynamicsWorld&>(world.Dynamics()).SetSkipUnchanged(skipUnchanged);
    GameObject* floor = GameObject::Create("Floor");
    floor->GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    floor->AddComponent<BoxCollider>()->SetSize({40.0f, 1.0f, 40.0f});
    std::vector<GameObject*> moving;
    for (int i = 0; i < 4; ++i) {
        GameObject* crate = GameObject::Create("Crate" + std::to_string(i));
        crate->GetTransform().SetPosition(
            {0.1f * static_cast<float>(i), 0.6f + 1.05f * static_cast<float>(i), 0.0f});
        crate->AddComponent<BoxCollider>();
        crate->AddComponent<Rigidbody>();
        moving.push_back(crate);
    }
    GameObject* above = nullptr;
    for (int i = 0; i < 2; ++i) {
        GameObject* limb = GameObject::Create("Limb" + std::to_string(i));
        limb->GetTransform().SetPosition({3.0f, 2.0f - static_cast<float>(i), 0.5f});
        limb->GetTransform().SetEulerAngles({0.0f, 0.0f, 30.0f});
        limb->AddComponent<CapsuleCollider>()->SetHeight(1.0f);
        limb->AddComponent<Rigidbody>();
        if (above != nullptr) {
            auto* joint = limb->AddComponent<HingeJoint>();
            joint->SetAnchor({0.0f, 0.5f, 0.0f});
            joint->SetConnectedBody(above->GetComponent<Rigidbody>());
        }
        moving.push_back(limb);
        above = limb;
    }
    GameObject* paddle = GameObject::Create("Paddle");
    paddle->GetTransform().SetPosition({-3.0f, 1.0f, 0.0f});
    paddle->AddComponent<BoxCollider>()->SetSize({0.5f, 2.0f, 3.0f});
    paddle->AddComponent<Rigidbody>()->SetIsKinematic(true);
    moving.push_back(paddle);

    // A lift under a crate: still, rising for a second, then still again with the crate on it.
    GameObject* lift = GameObject::Create("Lift");
    lift->GetTransform().SetPosition({8.0f, 0.25f, 0.0f});
    lift->AddComponent<BoxCollider>()->SetSize({2.0f, 0.5f, 2.0f});
    lift->AddComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* rider = GameObject::Create("Rider");
    rider->GetTransform().SetPosition({8.0f, 1.0f, 0.0f});
    rider->AddComponent<BoxCollider>();
    rider->AddComponent<Rigidbody>();
    moving.push_back(lift);
    moving.push_back(rider);

    std::vector<float> poses;
    for (int frame = 0; frame < 420; ++frame) {
        if (frame >= 180 && frame < 300) {
            paddle->GetTransform().SetPosition(
                {-3.0f + 0.06f * static_cast<float>(frame - 180), 1.0f, 0.0f});
        }
        if (frame >= 60 && frame < 120) {
            lift->GetTransform().SetPosition(
                {8.0f, 0.25f + 0.01f * static_cast<float>(frame - 59), 0.0f});
        }
        if (frame == 360) moving[0]->GetTransform().SetPosition({-6.0f, 3.0f, 2.0f});
        engine.RunFrames(1);
        for (const GameObject* object : moving) {
            const Vector3 position = object->GetTransform().Position();
            const Quaternion rotation = object->GetTransform().Rotation();
            poses.insert(poses.end(), {position.x, position.y, position.z, rotation.x, rotation.y,
                                       rotation.z, rotation.w});
        }
    }
    return poses;
}

TEST(DynamicsWorldTest, SkippingUnchangedBodiesGivesBulletsStepsBitForBit) {
    constexpr std::size_t kValues = 9 * 7;  // per frame: nine bodies, position and rotation
    const std::vector<float> skipping = PlayScene(true);
    const std::vector<float> full = PlayScene(false);
    ASSERT_EQ(skipping.size(), full.size());
    // The scene must have moved: the sweep throws the crates about.
    const std::size_t lastFrame = full.size() - kValues;
    EXPECT_GT(full[lastFrame + 7] - full[7], 0.5f) << "the sweep pushed crate 1 along x";
    EXPECT_GT(full[lastFrame + 8 * 7 + 1], 1.5f) << "the rider stays up on the risen lift";
    for (std::size_t i = 0; i < full.size(); ++i) {
        ASSERT_EQ(skipping[i], full[i]) << "frame " << i / kValues << ", value " << i % kValues;
    }
}

}  // namespace
}  // namespace dv
