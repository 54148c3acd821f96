#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/Rotation.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "tests/physics/PhysicsFixture.h"

namespace dv {
namespace {

using test::PhysicsFixture;

// Joins LINK at its top to the body of ABOVE with a joint of type J.
template <class J>
J* Join(GameObject* link, GameObject* above) {
    auto* joint = link->AddComponent<J>();
    joint->SetAnchor({0.0f, 0.5f, 0.0f});
    joint->SetAxis({0.0f, 1.0f, 0.0f});
    joint->SetConnectedBody(above->GetComponent<Rigidbody>());
    return joint;
}

// A kinematic hook spanning y = 9.5..10.5 under a root object, with links of 1 m hanging below
// it, each joined at its top to the bottom of the one above.
class JointTest : public PhysicsFixture {
protected:
    GameObject* Link(const std::string& name, float top, GameObject* parent) {
        GameObject* link = GameObject::Create(name);
        link->GetTransform().SetParent(&parent->GetTransform(), false);
        link->GetTransform().SetPosition({0.0f, top - 0.5f, 0.0f});
        auto* capsule = link->AddComponent<CapsuleCollider>();
        capsule->SetRadius(0.15f);
        capsule->SetHeight(1.0f);
        link->AddComponent<Rigidbody>();
        return link;
    }

    void BuildChain(int links) {
        root = GameObject::Create("Ragdoll");
        hook = Link("Hook", 10.5f, root);
        hook->GetComponent<Rigidbody>()->SetIsKinematic(true);
        GameObject* above = hook;
        for (int i = 0; i < links; ++i) {
            GameObject* link = Link("Link" + std::to_string(i), 9.5f - static_cast<float>(i), root);
            Join<CharacterJoint>(link, above);
            // Some air drag, as ragdoll parts have, so the swinging settles.
            link->GetComponent<Rigidbody>()->SetDrag(1.0f);
            chain.push_back(link);
            above = link;
        }
    }

    // How far each joint's two anchor points have drifted apart, the worst of them.
    float WorstGap() const {
        float worst = 0.0f;
        const GameObject* above = hook;
        for (const GameObject* link : chain) {
            const Vector3 top = link->GetTransform().TransformPoint({0.0f, 0.5f, 0.0f});
            const Vector3 bottom = above->GetTransform().TransformPoint({0.0f, -0.5f, 0.0f});
            worst = std::max(worst, glm::length(top - bottom));
            above = link;
        }
        return worst;
    }

    void SetAllKinematic(bool kinematic) {
        for (GameObject* link : chain) link->GetComponent<Rigidbody>()->SetIsKinematic(kinematic);
    }

    GameObject* root = nullptr;
    GameObject* hook = nullptr;
    std::vector<GameObject*> chain;
};

TEST_F(JointTest, ChainOfCharacterJointsHangsAndStaysConnected) {
    BuildChain(3);
    RunSeconds(2.0f);
    EXPECT_LT(WorstGap(), 0.03f);
    EXPECT_NEAR(Y(chain.back()), 7.0f, 0.1f);
    // Kicked sideways it swings, still in one piece.
    chain.back()->GetComponent<Rigidbody>()->AddForce({6.0f, 0.0f, 0.0f},
                                                      ForceMode::VelocityChange);
    RunSeconds(0.3f);
    EXPECT_GT(chain.back()->GetTransform().Position().x, 0.3f);
    EXPECT_LT(WorstGap(), 0.05f);
    RunSeconds(3.0f);
    EXPECT_LT(WorstGap(), 0.03f);
}

TEST_F(JointTest, ChainSurvivesTogglingKinematicWhileAnimated) {
    BuildChain(3);
    RunSeconds(1.0f);
    // Animated: every part kinematic, carried 2 m aside by the root and swung by the animation.
    SetAllKinematic(true);
    root->GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
    chain[2]->GetTransform().SetLocalPosition({0.4f, 7.0f, 0.0f});
    RunSeconds(0.5f);
    EXPECT_NEAR(chain[2]->GetTransform().Position().x, 2.4f, 1e-4f);
    EXPECT_NEAR(Y(chain[2]), 7.0f, 1e-4f);

    // Knocked down: dynamic again, the joints pull the parts back together under the hook.
    SetAllKinematic(false);
    RunSeconds(3.0f);
    EXPECT_LT(WorstGap(), 0.03f);
    EXPECT_NEAR(chain.back()->GetTransform().Position().x, 2.0f, 0.1f);
    EXPECT_NEAR(Y(chain.back()), 7.0f, 0.1f);

    SetAllKinematic(true);
    SetAllKinematic(false);
    RunSeconds(1.0f);
    EXPECT_LT(WorstGap(), 0.03f);
}

TEST_F(JointTest, LinkFallsWhenItsConnectedBodyIsDestroyed) {
    BuildChain(1);
    RunSeconds(0.5f);
    Object::Destroy(hook);
    RunSeconds(0.5f);
    // Free fall against its drag of 1/s, not tied to some point of the world.
    const float expected = -9.81f * (1.0f - std::exp(-0.5f));
    EXPECT_NEAR(chain.front()->GetComponent<Rigidbody>()->Velocity().y, expected, 0.3f);
    EXPECT_NEAR(chain.front()->GetTransform().Position().x, 0.0f, 1e-3f);
}

struct JointCase {
    const char* name;
    std::function<void(GameObject*, GameObject*)> join;
    float maxTurnDegrees;  // how far the link may turn from its rest pose after a kick
};

// Test names, not bytes, in failure messages.
void PrintTo(const JointCase& row, std::ostream* out) {
    *out << row.name;
}

class JointKindTest : public JointTest, public ::testing::WithParamInterface<JointCase> {};

TEST_P(JointKindTest, HoldsAHangingLinkAtItsAnchor) {
    root = GameObject::Create("Rig");
    hook = Link("Hook", 10.5f, root);
    hook->GetComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* link = Link("Link", 9.5f, root);
    GetParam().join(link, hook);
    chain.push_back(link);
    RunSeconds(0.5f);
    link->GetComponent<Rigidbody>()->AddForceAtPosition(
        {0.0f, 0.0f, 2.0f}, link->GetTransform().Position() + Vector3(0.0f, -0.5f, 0.0f),
        ForceMode::Impulse);
    RunSeconds(0.4f);
    EXPECT_LT(WorstGap(), 0.05f);
    EXPECT_LE(Rotation::Angle(link->GetTransform().Rotation(), Quaternion(1, 0, 0, 0)),
              GetParam().maxTurnDegrees);
}

INSTANTIATE_TEST_SUITE_P(Kinds, JointKindTest,
                         ::testing::Values(JointCase{"Fixed",
                                                     [](GameObject* link, GameObject* above) {
                                                         Join<FixedJoint>(link, above);
                                                     },
                                                     2.0f},
                                           JointCase{"HingeWithLimits",
                                                     [](GameObject* link, GameObject* above) {
                                                         auto* hinge =
                                                             Join<HingeJoint>(link, above);
                                                         hinge->SetAxis({1.0f, 0.0f, 0.0f});
                                                         hinge->SetUseLimits(true);
                                                         hinge->SetMinAngle(-20.0f);
                                                         hinge->SetMaxAngle(20.0f);
                                                     },
                                                     25.0f},
                                           JointCase{"CharacterWithSwingLimits",
                                                     [](GameObject* link, GameObject* above) {
                                                         auto* joint =
                                                             Join<CharacterJoint>(link, above);
                                                         joint->SetSwing1Limit(15.0f);
                                                         joint->SetSwing2Limit(15.0f);
                                                     },
                                                     22.0f}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace dv
