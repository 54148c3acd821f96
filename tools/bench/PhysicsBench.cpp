// One physics step with ten knocked-down soldiers: ragdolls of 11 box and capsule parts on
// joints, lying on the floor of a stop. Target: <= 1 ms per step.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

using dv::CapsuleDirection;
using dv::GameObject;
using dv::Rigidbody;
using dv::Vector3;

// Times physics steps over a pile of hand-built ragdolls. Small helpers make one body each and tie
// pairs of bodies with joints, and the builder returns a soldier's rigid bodies so the benchmark
// can wake, count and measure them. The benchmark sets up an engine, a floor and the soldiers,
// runs frames untimed so the bodies settle, then times direct calls to the physics world's step,
// leaving the rest of an engine frame out of the figure.
constexpr int kRagdolls = 10;

// The position is relative to the soldier's root, so moving the root places the whole body. The
// Rigidbody is added here, before any Join, because Join looks it up on the parent part.
GameObject* Part(GameObject& root, const char* name, const Vector3& position, float mass) {
    GameObject* part = GameObject::Create(name);
    part->GetTransform().SetParent(&root.GetTransform(), false);
    part->GetTransform().SetLocalPosition(position);
    part->AddComponent<Rigidbody>()->SetMass(mass);
    return part;
}

GameObject* BoxPart(GameObject& root, const char* name, const Vector3& position,
                    const Vector3& size, float mass) {
    GameObject* part = Part(root, name, position, mass);
    part->AddComponent<dv::BoxCollider>()->SetSize(size);
    return part;
}

GameObject* CapsulePart(GameObject& root, const char* name, const Vector3& position, float radius,
                        float height, CapsuleDirection direction, float mass) {
    GameObject* part = Part(root, name, position, mass);
    auto* capsule = part->AddComponent<dv::CapsuleCollider>();
    capsule->SetRadius(radius);
    capsule->SetHeight(height);
    capsule->SetDirection(direction);
    return part;
}

// J picks the joint type. The joint sits on the child part, with anchor and axis given in that
// part's own space, and both parts must already have been made by Part so that the parent has a
// body to connect to.
template <class J>
void Join(GameObject* part, GameObject* parent, const Vector3& anchor, const Vector3& axis) {
    auto* joint = part->AddComponent<J>();
    joint->SetAnchor(anchor);
    joint->SetAxis(axis);
    joint->SetConnectedBody(parent->GetComponent<Rigidbody>());
}

// A soldier lying on his back along +x (head first), centred on Z.
std::vector<Rigidbody*> Ragdoll(float z) {
    GameObject* root = GameObject::Create("Soldier");
    root->GetTransform().SetPosition({0.0f, 0.0f, z});
    // Each centre height is at least the part's half thickness, so nothing starts inside the
    // floor, whose top is at y = 0. The pelvis is 0.2 thick and centred at 0.1, so it just
    // touches.
    GameObject* pelvis = BoxPart(*root, "Pelvis", {0.0f, 0.1f, 0.0f}, {0.3f, 0.2f, 0.35f}, 10.0f);
    GameObject* spine = BoxPart(*root, "Spine", {0.38f, 0.1f, 0.0f}, {0.4f, 0.2f, 0.35f}, 12.0f);
    GameObject* head =
        CapsulePart(*root, "Head", {0.75f, 0.1f, 0.0f}, 0.1f, 0.25f, CapsuleDirection::X, 4.0f);
    Join<dv::CharacterJoint>(spine, pelvis, {-0.2f, 0.0f, 0.0f}, {1, 0, 0});
    Join<dv::CharacterJoint>(head, spine, {-0.125f, 0.0f, 0.0f}, {1, 0, 0});
    // Mirrors the limbs across z. Four parts a side plus pelvis, spine and head give 11 bodies.
    for (float side : {-1.0f, 1.0f}) {
        GameObject* upperArm = CapsulePart(*root, "UpperArm", {0.5f, 0.06f, 0.35f * side}, 0.06f,
                                           0.3f, CapsuleDirection::Z, 2.0f);
        GameObject* lowerArm = CapsulePart(*root, "LowerArm", {0.5f, 0.06f, 0.65f * side}, 0.05f,
                                           0.3f, CapsuleDirection::Z, 1.5f);
        GameObject* thigh = CapsulePart(*root, "Thigh", {-0.35f, 0.08f, 0.1f * side}, 0.08f, 0.45f,
                                        CapsuleDirection::X, 6.0f);
        GameObject* shin = CapsulePart(*root, "Shin", {-0.8f, 0.07f, 0.1f * side}, 0.07f, 0.45f,
                                       CapsuleDirection::X, 4.0f);
        Join<dv::CharacterJoint>(upperArm, spine, {0.0f, 0.0f, -0.15f * side}, {0, 0, side});
        // The anchor is the inner end of the forearm: 0.65 - 0.15 = 0.5, which is also the upper
        // arm's outer end, 0.35 + 0.15. The joint therefore starts without a gap to pull shut.
        Join<dv::HingeJoint>(lowerArm, upperArm, {0.0f, 0.0f, -0.15f * side}, {0, 1, 0});
        Join<dv::CharacterJoint>(thigh, pelvis, {0.225f, 0.0f, 0.0f}, {-1, 0, 0});
        Join<dv::HingeJoint>(shin, thigh, {0.225f, 0.0f, 0.0f}, {0, 0, 1});
    }
    // The root has no body of its own, so the list holds just the parts.
    return root->GetComponentsInChildren<Rigidbody>();
}

// Arg 0: the ragdolls as they come to rest (Bullet lets still bodies sleep). Arg 1: every part
// kept awake, the cost while they are still settling.
void BM_PhysicsStepTenRagdollsOnTheFloor(benchmark::State& state) {
    dv::Engine engine;
    auto& world = engine.AddSystem<dv::PhysicsWorld>();
    GameObject* floor = GameObject::Create("Floor");
    floor->GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    floor->AddComponent<dv::BoxCollider>()->SetSize({60.0f, 1.0f, 60.0f});
    std::vector<Rigidbody*> parts;
    for (int i = 0; i < kRagdolls; ++i) {
        // Soldiers lie 2.5 apart and their arms reach 0.8 to each side, so neighbours start 0.9
        // clear of each other. The last lies at z = 22.5, inside the floor's edge at 30.
        std::vector<Rigidbody*> more = Ragdoll(2.5f * static_cast<float>(i));
        parts.insert(parts.end(), more.begin(), more.end());
    }
    engine.RunFrames(120);
    const bool keepAwake = state.range(0) != 0;
    for (auto _ : state) {
        if (keepAwake) {
            // Waking happens inside the timed loop, so its small cost is part of the result for
            // argument 1.
            for (Rigidbody* part : parts) part->WakeUp();
        }
        world.Step();
    }
    state.counters["bodies"] = static_cast<double>(parts.size());
    // Proof that they lie on the floor rather than flying apart: the highest part's centre.
    float highest = 0.0f;
    // Centres start no higher than 0.1, so a much larger value means the joints threw parts
    // upwards.
    for (Rigidbody* part : parts) highest = std::max(highest, part->GetTransform().Position().y);
    state.counters["highestY"] = highest;
    state.SetLabel(keepAwake ? "all awake; target <= 1 ms" : "settled; target <= 1 ms");
}
BENCHMARK(BM_PhysicsStepTenRagdollsOnTheFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
