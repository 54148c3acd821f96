/*
 * Checks that a prefab's copy is placed, parented and put in its scene before its behaviours wake.
 * A test prefab builds a knife whose root carries a behaviour that notes its surroundings in
 * Awake, and the tests compare those notes with the pose and parent they asked for. The last test
 * covers the default scene and a build that fails.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Rotation.h"
#include "engine/core/Scene.h"
#include "tests/support/LogCapture.h"

namespace dv {
namespace {

// Remembers where its object stood when it woke.
class PoseAtAwake : public Behaviour {
public:
    // Starts at a value no test expects, so an Awake that never ran cannot pass for a right pose.
    Vector3 position{-1.0f};
    Transform* parent = nullptr;
    bool inLoadedScene = false;

protected:
    void Awake() override {
        position = GetTransform().Position();
        parent = GetTransform().Parent();
        inLoadedScene = GetGameObject().GetScene()->IsLoaded();
    }
};

// A knife with a blade child, its own pose one metre up.
class KnifePrefab : public Prefab {
public:
    KnifePrefab() : Prefab("Knife") {}
    bool fail = false;
    // Creates its objects in the scene it is given. On failure it fills error and returns null
    // before creating anything, so there is nothing to clean up.
    GameObject* Build(Scene& scene, std::string& error) const override {
        if (fail) {
            error = "the blade is missing";
            return nullptr;
        }
        GameObject* root = GameObject::Create("Knife", &scene);
        root->GetTransform().SetLocalPosition({0, 1, 0});
        // Added before the caller's pose and parent are applied. The tests pass only if Awake is
        // held back until they are.
        root->AddComponent<PoseAtAwake>();
        GameObject::Create("Blade", &scene)->GetTransform().SetParent(&root->GetTransform(), false);
        return root;
    }
};

TEST(Instantiate, AtAWorldPoseUnderAParentWakesAlreadyPlaced) {
    Engine engine;
    KnifePrefab knife;
    Transform& hand = GameObject::Create("Hand")->GetTransform();
    hand.SetPosition({10, 0, 0});
    // The pose is in world space and replaces the template's (0, 1, 0). With the hand at x = 10,
    // world x = 3 becomes local x = 3 - 10 = -7.
    GameObject* copy = knife.Instantiate({3, 2, 1}, Rotation::Euler(0, 90, 0), &hand);
    ASSERT_NE(copy, nullptr);
    auto* pose = copy->GetComponent<PoseAtAwake>();
    EXPECT_EQ(pose->position, Vector3(3, 2, 1));
    EXPECT_EQ(pose->parent, &hand);
    EXPECT_TRUE(pose->inLoadedScene);
    EXPECT_NEAR(copy->GetTransform().LocalPosition().x, -7.0f, 1e-5f);
    EXPECT_LT(Rotation::Angle(copy->GetTransform().Rotation(), Rotation::Euler(0, 90, 0)), 0.01f);
    EXPECT_NE(copy->GetTransform().Find("Blade"), nullptr);
}

TEST(Instantiate, UnderAParentKeepsTheTemplatesLocalPose) {
    Engine engine;
    KnifePrefab knife;
    Transform& hand = GameObject::Create("Hand")->GetTransform();
    hand.SetPosition({10, 0, 0});
    GameObject* copy = knife.Instantiate(&hand);
    EXPECT_EQ(copy->GetTransform().LocalPosition(), Vector3(0, 1, 0));
    // The local offset is kept, so the world position on waking is (10, 0, 0) + (0, 1, 0).
    EXPECT_EQ(copy->GetComponent<PoseAtAwake>()->position, Vector3(10, 1, 0));
}

TEST(Instantiate, CopiesGoToTheActiveSceneAndAFailedBuildGivesNothing) {
    Engine engine;
    KnifePrefab knife;
    GameObject* copy = knife.Instantiate();
    EXPECT_EQ(copy->GetScene(), &engine.Scenes().Active());
    EXPECT_TRUE(copy->ActiveInHierarchy());
    const std::size_t before = engine.ObjectCount();
    knife.fail = true;
    // Has to exist before the failing call to catch its message.
    test::LogCapture log;
    EXPECT_EQ(knife.Instantiate(), nullptr);
    EXPECT_EQ(engine.ObjectCount(), before);
    EXPECT_TRUE(log.Contains("Instantiate of 'Knife' failed: the blade is missing"));
}

}  // namespace
}  // namespace dv
