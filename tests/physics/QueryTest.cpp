/*
 * Tests the scene queries: single and multiple raycasts, collider bounds and sphere overlaps. The
 * fixtures place unit boxes or small balls at round coordinates, so each expected distance is a
 * centre minus a half size. Several tests move a Transform and query again, with or without frames
 * in between, to pin down that queries follow the current poses. Others vary the layer mask, the
 * trigger flag and the ray length to fix which colliders are accepted.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Ray.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "tests/physics/PhysicsFixture.h"

namespace dv {
namespace {

using test::PhysicsFixture;

// Layer numbers, used both for SetLayer and for building masks; objects that set no layer are
// found under layer 0.
constexpr int kEnemies = 9;
constexpr int kProps = 8;

// Along +z from the origin: a trigger at z = 3, a prop wall at z = 5, and at z = 8 a soldier
// whose collider sits on a child of his kinematic body.
class QueryTest : public PhysicsFixture {
protected:
    QueryTest() {
        // Mass 0 makes Box leave out the Rigidbody, so this is a static collider.
        zone = Box("Zone", {0.0f, 0.0f, 3.0f}, 0.0f);
        zone->GetComponent<Collider>()->SetIsTrigger(true);
        wall = Box("Wall", {0.0f, 0.0f, 5.0f}, 0.0f);
        wall->SetLayer(kProps);
        soldier = GameObject::Create("Soldier");
        soldier->GetTransform().SetPosition({0.0f, 0.0f, 8.0f});
        soldier->AddComponent<Rigidbody>()->SetIsKinematic(true);
        // The torso gets no Rigidbody of its own, so its collider belongs to the soldier's body.
        // It is placed in world space before it is parented, and the tests rely on it staying
        // where the soldier stands.
        torso = Box("Torso", {0.0f, 0.0f, 8.0f}, 0.0f);
        torso->SetLayer(kEnemies);
        torso->GetTransform().SetParent(&soldier->GetTransform());
    }

    GameObject* zone;
    GameObject* wall;
    GameObject* soldier;
    GameObject* torso;
};

// One ray along +z and what it should meet. The collider and object names differ when the collider
// sits on a child: the hit then reports the body's object, as with Torso and Soldier.
struct RayCase {
    const char* name;
    LayerMask mask;
    bool hitTriggers;
    float maxDistance;
    const char* collider;  // nullptr: no hit
    const char* object;
    float distance;
};

// Test names, not bytes, in failure messages.
void PrintTo(const RayCase& row, std::ostream* out) {
    *out << row.name;
}

class RaycastTest : public QueryTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastTest, FindsTheClosestAcceptedCollider) {
    const RayCase& row = GetParam();
    engine.Tick();
    RaycastHit hit;
    const bool found = Physics::Raycast(Ray{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}}, hit,
                                        row.maxDistance, row.mask, row.hitTriggers);
    // A null collider name stands for an expected miss, in which case there is nothing in the hit
    // to compare.
    ASSERT_EQ(found, row.collider != nullptr);
    if (!found) return;
    EXPECT_EQ(hit.collider->GetGameObject().Name(), row.collider);
    EXPECT_EQ(hit.gameObject->Name(), row.object);
    EXPECT_NEAR(hit.distance, row.distance, 1e-3f);
    // The ray starts at the origin with a unit direction along z, so the z of the hit point equals
    // the distance.
    EXPECT_NEAR(hit.point.z, row.distance, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
}

// Distances are to the near face of a unit box: the wall at z = 5 is met at 4.5, the zone at 3 at
// 2.5, the torso at 8 at 7.5. TooShort ends at 4.0, half a metre before the wall, and passes
// through the zone because triggers are off.
INSTANTIATE_TEST_SUITE_P(Rays, RaycastTest,
                         ::testing::Values(RayCase{"SolidsOnly", LayerMask::Everything(), false,
                                                   Physics::kInfinity, "Wall", "Wall", 4.5f},
                                           RayCase{"TriggersToo", LayerMask::Everything(), true,
                                                   Physics::kInfinity, "Zone", "Zone", 2.5f},
                                           RayCase{"ChildColliderResolvesToTheBody",
                                                   LayerMask::Of({kEnemies}), false,
                                                   Physics::kInfinity, "Torso", "Soldier", 7.5f},
                                           RayCase{"MaskSkipsTheWall", LayerMask::Of({0, kEnemies}),
                                                   true, Physics::kInfinity, "Zone", "Zone", 2.5f},
                                           RayCase{"TooShort", LayerMask::Everything(), false, 4.0f,
                                                   nullptr, nullptr, 0.0f},
                                           RayCase{"EmptyMask", LayerMask::Nothing(), true,
                                                   Physics::kInfinity, nullptr, nullptr, 0.0f}),
                         [](const auto& row) { return std::string(row.param.name); });

// No frame runs first, so the query must see objects that were only just created. The 20 m reach
// goes well past the last front face at 7.5.
TEST_F(QueryTest, RaycastAllListsEveryHitNearestFirst) {
    const std::vector<RaycastHit> hits = Physics::RaycastAll(
        Ray{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}}, 20.0f, LayerMask::Everything(), true);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->GetGameObject().Name(), "Zone");
    EXPECT_EQ(hits[1].collider->GetGameObject().Name(), "Wall");
    EXPECT_EQ(hits[2].gameObject->Name(), "Soldier");
}

TEST_F(QueryTest, QueriesBetweenStepsSeeTheTransformsAsTheyAreNow) {
    engine.Tick();
    // No frame runs between these moves and the ray. The soldier's front face is now at 0.5 and
    // the wall's at 1.5; with the poses from the last tick the ray would meet the wall at 4.5
    // instead.
    wall->GetTransform().SetPosition({0.0f, 0.0f, 2.0f});
    soldier->GetTransform().SetPosition({0.0f, 0.0f, 1.0f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}}, hit));
    EXPECT_EQ(hit.gameObject, soldier);
    EXPECT_NEAR(hit.distance, 0.5f, 1e-3f);
}

TEST_F(QueryTest, BoundsFollowStaticAndBodyColliders) {
    // Moving the parent body must carry the child collider's bounds along, so the torso's centre
    // is expected at x = 1 too.
    soldier->GetTransform().SetPosition({1.0f, 0.0f, 8.0f});
    const Bounds torsoBounds = torso->GetComponent<Collider>()->GetBounds();
    EXPECT_NEAR(glm::length(torsoBounds.center - Vector3(1.0f, 0.0f, 8.0f)), 0.0f, 1e-4f);
    EXPECT_NEAR(torsoBounds.size.x, 1.0f, 1e-4f);
    wall->GetTransform().SetLocalScale({4.0f, 1.0f, 1.0f});
    const Bounds wallBounds = wall->GetComponent<Collider>()->GetBounds();
    EXPECT_NEAR(wallBounds.size.x, 4.0f, 1e-4f);
    // Scaled by 4, the unit wall spans x from -2 to 2, so 1.9 lies inside, where the unscaled box
    // would end at 0.5.
    EXPECT_TRUE(wallBounds.Contains({1.9f, 0.0f, 5.0f}));
}

// A kinematic guard under a squad object stands still for two seconds at x = 0 (long enough for
// anything that lets still bodies rest to do so), then is moved to x = 5, into a trigger gate,
// by one of three routes; the moved pose must reach rays and triggers.
struct MoveCase {
    const char* name;
    // A plain function pointer, so each route has to be a lambda without captures; it is given
    // both objects and moves the one it needs.
    void (*move)(GameObject& squad, GameObject& guard);
};

void PrintTo(const MoveCase& row, std::ostream* out) {
    *out << row.name;
}

class StandingBodyMovedTest : public PhysicsFixture,
                              public ::testing::WithParamInterface<MoveCase> {};

TEST_P(StandingBodyMovedTest, IsHitByRaysAndEntersTriggersWhereItWasMoved) {
    GameObject* gate = Box("Gate", {5.0f, 0.0f, 20.0f}, 0.0f);
    gate->GetComponent<Collider>()->SetIsTrigger(true);
    GameObject* squad = GameObject::Create("Squad");
    squad->GetTransform().SetPosition({0.0f, 0.0f, 20.0f});
    GameObject* guard = Box("Guard", {0.0f, 0.0f, 20.0f}, 0.0f);
    guard->GetTransform().SetParent(&squad->GetTransform());
    guard->AddComponent<Rigidbody>()->SetIsKinematic(true);
    // The recorder sits on the guard, so its entries start with "Guard." and land in the fixture's
    // log.
    guard->AddComponent<test::ContactRecorder>(log);
    RunSeconds(2.0f);
    const Ray alongGate{{5.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};
    RaycastHit hit;
    // The guard covers x from -0.5 to 0.5, clear of the ray at x = 5. The gate does lie on the
    // ray, so this also relies on a default Raycast skipping triggers.
    ASSERT_FALSE(Physics::Raycast(alongGate, hit)) << "the guard still stands aside";
    EXPECT_TRUE(log.empty());

    GetParam().move(*squad, *guard);
    // Six frames, about five physics steps: MovePosition and the trigger contact are left time to
    // take effect in a step.
    RunSeconds(0.1f);
    ASSERT_TRUE(Physics::Raycast(alongGate, hit));
    EXPECT_EQ(hit.gameObject, guard);
    EXPECT_NEAR(hit.distance, 19.5f, 1e-3f);
    // The whole log is compared, so a second enter or a stray exit would fail as well.
    EXPECT_EQ(log, (std::vector<std::string>{"Guard.TriggerEnter:Gate"}));
}

INSTANTIATE_TEST_SUITE_P(
    Routes, StandingBodyMovedTest,
    ::testing::Values(
        // The guard's own Transform is untouched: only its world pose changes.
        MoveCase{"ParentMoves",
                 [](GameObject& squad, GameObject&) {
                     squad.GetTransform().SetPosition({5.0f, 0.0f, 20.0f});
                 }},
        MoveCase{"TransformSet",
                 [](GameObject&, GameObject& guard) {
                     guard.GetTransform().SetPosition({5.0f, 0.0f, 20.0f});
                 }},
        MoveCase{"MovePosition",
                 [](GameObject&, GameObject& guard) {
                     guard.GetComponent<Rigidbody>()->MovePosition({5.0f, 0.0f, 20.0f});
                 }}),
    [](const auto& row) { return std::string(row.param.name); });

class OverlapSphereTest : public PhysicsFixture {};

TEST_F(OverlapSphereTest, FindsWhatIsInsideTheRadiusOnly) {
    // Balls of radius 0.25 around a blast at the origin with radius 7.
    Ball("Near", {3.0f, 0.0f, 0.0f}, 0.25f);
    // Its centre is inside the radius but its far side reaches 7.15, so a ball that is only partly
    // inside counts.
    Ball("Edge", {0.0f, 6.9f, 0.0f}, 0.25f);
    // The nearest point is 7.4 - 0.25 = 7.15 from the blast, just out of reach.
    Ball("Outside", {0.0f, 0.0f, -7.4f}, 0.25f);
    Ball("Far", {12.0f, 0.0f, 0.0f}, 0.25f);
    GameObject* hidden = Ball("Hidden", {0.0f, 0.0f, 2.0f}, 0.25f);
    hidden->SetLayer(kProps);
    GameObject* body = Ball("Body", {-4.0f, 0.0f, 0.0f}, 0.25f);
    body->AddComponent<Rigidbody>()->SetUseGravity(false);
    engine.Tick();

    std::vector<std::string> names;
    for (Collider* collider :
         Physics::OverlapSphere({0.0f, 0.0f, 0.0f}, 7.0f, LayerMask::Of({0}))) {
        names.push_back(collider->GetGameObject().Name());
    }
    // Sorted by name, so the test does not depend on the order the query returns.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Body", "Edge", "Near"}));
    // Without a mask the ball on the kProps layer is found too, which makes four.
    EXPECT_EQ(Physics::OverlapSphere({0.0f, 0.0f, 0.0f}, 7.0f).size(), 4u);
}

}  // namespace
}  // namespace dv
