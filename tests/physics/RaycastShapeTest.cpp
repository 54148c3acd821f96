/*
 * Casts rays at small tilted spheres, capsules and boxes and checks the answers against plain
 * geometry worked out here. Each test poses a part at the same centre in three tilts and sends 72
 * rays around it, 5 degrees apart. An outer and an inner radius decide which rays must miss and
 * which must hit whatever the tilt, and a signed distance tells whether a reported point lies on
 * the surface. No frame is run, so the queries must see each part as soon as it is built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <string>

#include "engine/core/Ray.h"
#include "engine/core/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/SphereCollider.h"
#include "tests/physics/PhysicsFixture.h"

namespace dv {
namespace {

using test::PhysicsFixture;

// Selects the collider that Part builds and the matching formula in each of the three geometry
// helpers; a new shape needs a case in all of them.
enum class Shape { Sphere, Capsule, Box };

struct ShapeCase {
    const char* name;
    Shape shape;
    bool onBody;  // a compound child of a kinematic body, else a static collider
};

void PrintTo(const ShapeCase& row, std::ostream* out) {
    *out << row.name;
}

// A soldier's limb or head, 13 m down the range from an eye at head height, as a tapped shot sees
// it: infinite rays, small tilted shapes, and rays that pass a few centimetres beside them.
constexpr float kSphereRadius = 0.13f;
constexpr float kCapsuleRadius = 0.15f;
// The full height with both round caps: the straight part is 0.9 - 2 * 0.15 = 0.6 long.
constexpr float kCapsuleHeight = 0.9f;
const Vector3 kBoxSize{0.4f, 0.5f, 0.3f};
const Vector3 kEye{0.0f, 1.6f, 0.1f};
const Vector3 kCentre{1.6f, 1.76f, 13.2f};
// Poses an animated or ragdolled part takes; the first is one a head was caught in.
const std::array<Vector3, 3> kTilts = {Vector3{8.5f, 186.9f, -6.9f}, Vector3{30.0f, 45.0f, 60.0f},
                                       Vector3{-12.0f, 100.0f, 170.0f}};
constexpr int kAngles = 72;

class RaycastShapeTest : public PhysicsFixture, public ::testing::WithParamInterface<ShapeCase> {
protected:
    // Builds the collider under test at kCentre. The caller must deactivate it before asking for
    // the next one, since they all share that spot.
    GameObject* Part(const Vector3& tilt) {
        GameObject* part = GameObject::Create(GetParam().name);
        part->GetTransform().SetPosition(kCentre);
        part->GetTransform().SetRotation(Rotation::Euler(tilt));
        switch (GetParam().shape) {
            case Shape::Sphere:
                part->AddComponent<SphereCollider>()->SetRadius(kSphereRadius);
                break;
            case Shape::Capsule: {
                auto* capsule = part->AddComponent<CapsuleCollider>();
                capsule->SetRadius(kCapsuleRadius);
                capsule->SetHeight(kCapsuleHeight);
                break;
            }
            case Shape::Box:
                part->AddComponent<BoxCollider>()->SetSize(kBoxSize);
                break;
        }
        if (GetParam().onBody) part->AddComponent<Rigidbody>()->SetIsKinematic(true);
        return part;
    }

    // Radius of the ball around the centre that holds the whole shape.
    static float OuterRadius(Shape shape) {
        switch (shape) {
            case Shape::Sphere:
                return kSphereRadius;
            case Shape::Capsule:
                return kCapsuleHeight * 0.5f;
            case Shape::Box:
                // Half the diagonal: the square root of 0.16 + 0.25 + 0.09 is about 0.707, so the
                // corners lie about 0.354 from the centre.
                return glm::length(kBoxSize) * 0.5f;
        }
        return 0.0f;
    }
    // Radius of a ball around the centre that lies wholly inside the shape.
    static float InnerRadius(Shape shape) {
        switch (shape) {
            case Shape::Sphere:
                return kSphereRadius;
            case Shape::Capsule:
                return kCapsuleRadius;
            case Shape::Box:
                return 0.5f * std::min({kBoxSize.x, kBoxSize.y, kBoxSize.z});
        }
        return 0.0f;
    }

    // Metres from POINT to the surface of a part posed at the centre with TILT, below zero
    // inside.
    static float SignedDistance(Shape shape, const Vector3& tilt, const Vector3& point) {
        // Undoes the part's position and tilt, so the formulas below can treat the shape as
        // upright and centred at zero.
        const Vector3 local = glm::inverse(Rotation::Euler(tilt)) * (point - kCentre);
        switch (shape) {
            case Shape::Sphere:
                return glm::length(local) - kSphereRadius;
            case Shape::Capsule: {
                const float straight = 0.5f * kCapsuleHeight - kCapsuleRadius;
                // The nearest point on the capsule's core segment, which runs from -0.3 to 0.3. At
                // the tip, local y = 0.45 is clamped to 0.3, leaving 0.15, and minus the radius
                // that gives 0.
                const Vector3 axis{0.0f, std::clamp(local.y, -straight, straight), 0.0f};
                return glm::length(local - axis) - kCapsuleRadius;
            }
            case Shape::Box: {
                // How far the point is beyond the face on each axis, negative when it is within.
                // Positive parts combine into the distance outside; when all are negative, the
                // largest one is the depth below the nearest face. The centre gives (-0.2, -0.25,
                // -0.15) and so -0.15.
                const Vector3 out = glm::abs(local) - kBoxSize * 0.5f;
                return glm::length(glm::max(out, Vector3(0.0f))) +
                       std::min(std::max({out.x, out.y, out.z}), 0.0f);
            }
        }
        return 0.0f;
    }

    // The eye's ray through the point OFFSET metres from the centre, across the line of sight
    // at ANGLE degrees.
    static Ray RayBeside(float offset, float angle) {
        const Vector3 sight = glm::normalize(kCentre - kEye);
        // The line of sight is far from vertical, so this cross product cannot vanish. Sight,
        // across and up form a right-angled frame, in which the angle sweeps a circle around the
        // centre.
        const Vector3 across = glm::normalize(glm::cross(sight, Vector3(0.0f, 1.0f, 0.0f)));
        const Vector3 up = glm::cross(across, sight);
        const float radians = glm::radians(angle);
        const Vector3 aim =
            kCentre + (across * std::cos(radians) + up * std::sin(radians)) * offset;
        return Ray{kEye, glm::normalize(aim - kEye)};
    }
};

TEST_P(RaycastShapeTest, RaysThatPassBesideAShapeMissIt) {
    // Two centimetres outside the enclosing ball, so no tilt can bring the shape to the ray. Seen
    // from the eye the ray passes a little closer than the offset, but at 13 m and 0.47 that is
    // under a millimetre.
    const float offset = OuterRadius(GetParam().shape) + 0.02f;
    for (const Vector3& tilt : kTilts) {
        GameObject* part = Part(tilt);
        for (int step = 0; step < kAngles; ++step) {
            const float angle = 360.0f * static_cast<float>(step) / kAngles;
            RaycastHit hit;
            const bool found = Physics::Raycast(RayBeside(offset, angle), hit);
            EXPECT_FALSE(found) << "tilt " << tilt.x << "," << tilt.y << "," << tilt.z << " angle "
                                << angle << ": hit at " << hit.distance << " m";
        }
        // Takes this part out of the world so that the next tilt is tested alone.
        part->SetActive(false);
    }
}

TEST_P(RaycastShapeTest, RaysThatMeetAShapeStopOnIt) {
    // Within the inscribed ball, so the ray must hit at any tilt: 0.104 for the sphere, 0.12 for
    // the capsule and the box.
    const float offset = 0.8f * InnerRadius(GetParam().shape);
    const float outer = OuterRadius(GetParam().shape);
    const float range = glm::length(kCentre - kEye);
    for (const Vector3& tilt : kTilts) {
        GameObject* part = Part(tilt);
        for (int step = 0; step < kAngles; ++step) {
            const float angle = 360.0f * static_cast<float>(step) / kAngles;
            const Ray ray = RayBeside(offset, angle);
            RaycastHit hit;
            ASSERT_TRUE(Physics::Raycast(ray, hit)) << "angle " << angle;
            EXPECT_EQ(hit.gameObject, part);
            // In front of the centre, on the surface: a box's rounded margin allows 3 cm.
            EXPECT_GT(hit.distance, range - outer - 0.01f) << "angle " << angle;
            // The ray cuts the inscribed ball, so it has to enter the shape before it draws level
            // with the centre.
            EXPECT_LT(hit.distance, range) << "angle " << angle;
            EXPECT_NEAR(SignedDistance(GetParam().shape, tilt, hit.point), 0.0f, 0.03f)
                << "angle " << angle;
            // The point and the distance are reported separately and must agree along the ray.
            EXPECT_LT(glm::length(hit.point - ray.GetPoint(hit.distance)), 1e-3f);
        }
        part->SetActive(false);
    }
}

TEST_P(RaycastShapeTest, ARayFromInsideAShapeGoesOnToWhatIsBehind) {
    // The wall's near face is 2.9 m behind the centre, and at 4 by 4 m it catches every ray of the
    // sweep.
    GameObject* wall = Box("Wall", kCentre + Vector3(0.0f, 0.0f, 3.0f), 0.0f);
    wall->GetTransform().SetLocalScale({4.0f, 4.0f, 0.2f});
    // Half the inscribed radius keeps each start point inside the shape at any tilt.
    const float inside = 0.5f * InnerRadius(GetParam().shape);
    for (const Vector3& tilt : kTilts) {
        GameObject* part = Part(tilt);
        for (int step = 0; step < kAngles; ++step) {
            const float angle = 360.0f * static_cast<float>(step) / kAngles;
            const float radians = glm::radians(angle);
            const Vector3 start =
                kCentre + Vector3(std::cos(radians), std::sin(radians), 0.0f) * inside;
            RaycastHit hit;
            ASSERT_TRUE(Physics::Raycast(Ray{start, {0.0f, 0.0f, 1.0f}}, hit)) << angle;
            // The part is around the start of the ray and must not be reported itself, neither at
            // distance zero nor where the ray leaves it.
            EXPECT_EQ(hit.gameObject, wall) << "angle " << angle << ": " << hit.distance << " m";
        }
        part->SetActive(false);
    }
}

// Each shape runs both on a kinematic body and as a static collider, and both must give the same
// answers.
INSTANTIATE_TEST_SUITE_P(Shapes, RaycastShapeTest,
                         ::testing::Values(ShapeCase{"SphereOnBody", Shape::Sphere, true},
                                           ShapeCase{"SphereStatic", Shape::Sphere, false},
                                           ShapeCase{"CapsuleOnBody", Shape::Capsule, true},
                                           ShapeCase{"CapsuleStatic", Shape::Capsule, false},
                                           ShapeCase{"BoxOnBody", Shape::Box, true},
                                           ShapeCase{"BoxStatic", Shape::Box, false}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace dv
