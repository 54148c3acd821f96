/*
 * Checks transforms in a hierarchy: conversion between local and world values, reparenting,
 * turning, lookup by path and sibling order. The fixture owns an Engine, and its helper creates
 * game objects that a test then links and moves, reading the results back through the other
 * accessors. Expected values are worked out by hand or, for the chain of uneven scales, built
 * separately with glm. Separate tests cover the conversion between Euler angles and quaternions
 * that the poses rest on.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rotation.h"
#include "engine/core/Transform.h"

namespace dv {
namespace {

constexpr float kTolerance = 1e-4f;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

class TransformTest : public ::testing::Test {
protected:
    Transform& Make(const char* name, Transform* parent = nullptr) {
        Transform& t = GameObject::Create(name)->GetTransform();
        // Passing false keeps the local values, so a new child starts at its parent's origin and
        // takes on its turn and scale.
        if (parent != nullptr) t.SetParent(parent, false);
        return t;
    }
    Engine engine;
};

TEST_F(TransformTest, ChildWorldPoseFollowsParentPositionRotationAndScale) {
    Transform& parent = Make("Parent");
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});  // +90 about y turns forward (+z) to the right (+x)
    parent.SetLocalScale({2, 2, 2});
    Transform& child = Make("Child", &parent);
    child.SetLocalPosition({0, 0, 1});
    // Scale comes first, then rotation, then position: (0, 0, 1) becomes (0, 0, 2), turns to (2,
    // 0, 0) and is moved by (10, 0, 0) to (12, 0, 0).
    ExpectNear(child.Position(), {12, 0, 0});
    ExpectNear(child.Forward(), {1, 0, 0});
    ExpectNear(child.LossyScale(), {2, 2, 2});
    // The way back: the offset from the parent is (0, 0, -4), undoing the turn gives (4, 0, 0),
    // and dividing by the scale of 2 gives (2, 0, 0).
    child.SetPosition({10, 0, -4});
    ExpectNear(child.LocalPosition(), {2, 0, 0});
}

TEST_F(TransformTest, DetachingKeepsTheWorldPose) {
    Transform& parent = Make("Parent");
    parent.SetPosition({1, 2, 3});
    parent.SetEulerAngles({0, 45, 0});
    parent.SetLocalScale({3, 3, 3});
    Transform& child = Make("Child", &parent);
    child.SetLocalPosition({1, 0, 0});
    child.SetLocalEulerAngles({10, 0, 0});
    const Vector3 position = child.Position();
    const Quaternion rotation = child.Rotation();
    // With the second argument left out the world pose is kept, so the local values must absorb
    // what the parent gave: a local scale of 1 under a parent of 3 becomes 3.
    child.SetParent(nullptr);
    ExpectNear(child.Position(), position);
    EXPECT_LT(Rotation::Angle(child.Rotation(), rotation), 0.01f);
    ExpectNear(child.LocalScale(), {3, 3, 3});
}

TEST_F(TransformTest, ReparentingWithoutKeepingWorldPoseKeepsLocalValues) {
    Transform& parent = Make("Parent");
    parent.SetPosition({5, 0, 0});
    Transform& child = Make("Child");
    child.SetLocalPosition({1, 0, 0});
    // With false the local (1, 0, 0) stays and the world position moves instead, to 5 + 1 = 6
    // along x.
    child.SetParent(&parent, false);
    ExpectNear(child.LocalPosition(), {1, 0, 0});
    ExpectNear(child.Position(), {6, 0, 0});
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTargetWithUpKeptUp) {
    Transform& t = Make("Looker");
    t.SetPosition({0, 0, 0});
    t.LookAt(Vector3(3, 0, 3));
    ExpectNear(t.Forward(), glm::normalize(Vector3(1, 0, 1)));
    ExpectNear(t.Up(), {0, 1, 0});
    // The direction is parallel to the usual up vector here, so a cross product of the two is zero
    // and cannot supply the right axis.
    t.LookAt(Vector3(0, 5, 0));  // straight up: still a valid rotation
    ExpectNear(t.Forward(), {0, 1, 0});
}

TEST_F(TransformTest, RotateAroundMovesAndTurns) {
    Transform& t = Make("Orbiter");
    t.SetPosition({1, 0, 0});
    // A quarter turn about y takes +x to -z, which moves the position, and the same turn takes the
    // object's own forward from +z to +x.
    t.RotateAround({0, 0, 0}, {0, 1, 0}, 90.0f);
    ExpectNear(t.Position(), {0, 0, -1});
    ExpectNear(t.Forward(), {1, 0, 0});
}

TEST_F(TransformTest, DirectionsAndPointsConvertBothWays) {
    Transform& t = Make("T");
    t.SetPosition({0, 1, 0});
    t.SetEulerAngles({0, 180, 0});
    t.SetLocalScale({2, 2, 2});
    // Directions are turned but neither scaled nor moved, so the result keeps length 1 in spite of
    // the scale of 2.
    ExpectNear(t.TransformDirection({0, 0, 1}), {0, 0, -1});
    // Points take the whole pose: (1, 0, 0) scales to (2, 0, 0), turns to (-2, 0, 0) and moves up
    // by 1.
    ExpectNear(t.TransformPoint({1, 0, 0}), {-2, 1, 0});
    ExpectNear(t.InverseTransformPoint({-2, 1, 0}), {1, 0, 0});
    ExpectNear(t.InverseTransformDirection({0, 0, -1}), {0, 0, 1});
    ExpectNear(t.Right(), {-1, 0, 0});
}

TEST_F(TransformTest, FindsChildrenByNameAndPath) {
    Transform& root = Make("Root");
    Transform& body = Make("Body", &root);
    Transform& head = Make("Head", &body);
    EXPECT_EQ(root.Find("Body"), &body);
    EXPECT_EQ(root.Find("Body/Head"), &head);
    // Head is a grandchild, and a plain name matches direct children only; the path through Body
    // is needed to reach it.
    EXPECT_EQ(root.Find("Head"), nullptr);
    EXPECT_TRUE(head.IsChildOf(root));
    EXPECT_EQ(&head.Root(), &root);
}

TEST_F(TransformTest, SiblingOrderCanBeChangedForChildrenAndRoots) {
    Transform& parent = Make("Parent");
    Transform& a = Make("A", &parent);
    Transform& b = Make("B", &parent);
    Transform& c = Make("C", &parent);
    a.SetAsLastSibling();
    EXPECT_EQ(parent.Children(), (std::vector<Transform*>{&b, &c, &a}));
    c.SetAsFirstSibling();
    EXPECT_EQ(parent.Children(), (std::vector<Transform*>{&c, &b, &a}));
    // An index past the end is clamped to the last place, which is 2 among three children.
    b.SetSiblingIndex(99);
    EXPECT_EQ(b.SiblingIndex(), 2u);
    Transform& other = Make("Other");
    // Roots have an order of their own: Parent was made first and has index 0, so Other gets 1
    // until it is moved to the front.
    EXPECT_EQ(other.SiblingIndex(), 1u);
    other.SetAsFirstSibling();
    EXPECT_EQ(parent.SiblingIndex(), 1u);
}

class EulerRoundTrip : public ::testing::TestWithParam<Vector3> {};

// Compares rotations and not angles, because different triples can describe one rotation. With x
// at 90 or -90 the y and z turns act about the same axis, and an x of 170 can come back as a
// smaller x with the other two changed.
TEST_P(EulerRoundTrip, AnglesComeBackAsTheSameRotation) {
    const Quaternion q = Rotation::Euler(GetParam());
    const Quaternion back = Rotation::Euler(Rotation::ToEuler(q));
    EXPECT_LT(Rotation::Angle(q, back), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTrip,
                         ::testing::Values(Vector3(0, 0, 0), Vector3(30, 0, 0), Vector3(0, 270, 0),
                                           Vector3(10, 20, 30), Vector3(-45, 120, -10),
                                           Vector3(90, 30, 0), Vector3(-90, 0, 15),
                                           Vector3(170, 350, 5)));

TEST(Rotation, EulerAppliesZThenXThenY) {
    const Quaternion q = Rotation::Euler(0, 90, 90);
    ExpectNear(q * Vector3(1, 0, 0), {0, 1, 0});  // z first turns right to up; y leaves up alone
    ExpectNear(Rotation::ToEuler(Rotation::Euler(30, 0, 0)), {30, 0, 0});
    // Angles are reported as positive turns, so -90 comes back as 270.
    ExpectNear(Rotation::ToEuler(Rotation::Euler(0, -90, 0)), {0, 270, 0});
}

// The world matrix is the parent's times translation * rotation * scale, for uneven scales and
// turns about every axis, through a chain of two parents.
TEST_F(TransformTest, WorldMatrixIsTheProductOfTheChainsTranslationRotationAndScale) {
    struct Pose {
        Vector3 position;
        Vector3 euler;
        Vector3 scale;
    };
    // Uneven scales under turned parents cause shear, which no single position, rotation and scale
    // can express, so the test compares whole matrices. The -1 adds a mirrored axis.
    const Pose chain[] = {{{1, 2, 3}, {10, 20, 30}, {1, 2, 3}},
                          {{-4, 0.5f, 2}, {-80, 0, 45}, {0.5f, 1, -1}},
                          {{0, 0, 7}, {0, 170, -5}, {3, 3, 0.25f}}};
    Transform* parent = nullptr;
    Matrix4 expected(1.0f);
    for (const Pose& pose : chain) {
        Transform& at = Make("Link", parent);
        at.SetLocalPosition(pose.position);
        at.SetLocalEulerAngles(pose.euler);
        at.SetLocalScale(pose.scale);
        // With column vectors the rightmost factor acts first: scale, then rotation, then
        // translation, and after that the parents gathered so far.
        expected = expected * glm::translate(Matrix4(1.0f), pose.position) *
                   glm::mat4_cast(Rotation::Euler(pose.euler)) *
                   glm::scale(Matrix4(1.0f), pose.scale);
        const Matrix4 actual = at.LocalToWorldMatrix();
        // glm indexes a matrix by column first, then row.
        for (int column = 0; column < 4; ++column) {
            for (int row = 0; row < 4; ++row)
                EXPECT_NEAR(actual[column][row], expected[column][row], kTolerance);
        }
        // The next pose hangs under this one, in step with the product held in expected.
        parent = &at;
    }
}

}  // namespace
}  // namespace dv
