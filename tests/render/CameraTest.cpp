/*
 * Checks that a camera's two conversions, screen point to ray and world point to screen, agree
 * with each other and with its transform, and that tag, depth and enabled state decide which
 * cameras are listed and which is the main one. The fixture holds an engine and one turned camera,
 * and the pixel numbers assume a 540 × 960 screen with its origin at the bottom left. Expected
 * values come from the transform's axes and plain trigonometry, so an error common to both
 * conversions still shows.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace dv {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A turned camera away from the origin, so mistakes in the view matrix show up.
class CameraTest : public ::testing::Test {
protected:
    CameraTest() {
        camera->GetTransform().SetPosition({1.0f, 2.0f, -5.0f});
        camera->GetTransform().SetEulerAngles({10.0f, 30.0f, 0.0f});
    }

    // Members initialise in declaration order, so the engine must stay above the camera: it has to
    // exist before GameObject::Create runs.
    Engine engine;
    Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
};

TEST_F(CameraTest, RayThroughTheCentreIsTheForwardAxisFromTheNearPlane) {
    const Transform& transform = camera->GetTransform();
    const Ray ray = camera->ScreenPointToRay({270.0f, 480.0f});
    ExpectNear(ray.direction, transform.Forward());
    ExpectNear(ray.origin, transform.Position() + transform.Forward() * camera->nearClipPlane);
}

TEST_F(CameraTest, ProjectedPointCastsBackOntoItself) {
    const Transform& transform = camera->GetTransform();
    const Vector3 points[] = {transform.Position() + transform.Forward() * 10.0f,
                              {3.0f, 0.0f, 4.0f},
                              {-2.0f, 5.0f, 8.0f},
                              {6.0f, -1.0f, 20.0f}};
    for (const Vector3& point : points) {
        SCOPED_TRACE(testing::Message() << point.x << "," << point.y << "," << point.z);
        const Vector3 screen = camera->WorldToScreenPoint(point);
        // Depth is the distance along the forward axis, not the straight-line distance to the
        // point, hence the dot product.
        EXPECT_NEAR(screen.z, glm::dot(point - transform.Position(), transform.Forward()), 1e-3f);
        const Ray ray = camera->ScreenPointToRay({screen.x, screen.y});
        // With a ray direction of unit length this dot product is the distance to the point's
        // projection on the ray, so GetPoint(along) returns the point only if the ray really
        // passes through it.
        const float along = glm::dot(point - ray.origin, ray.direction);
        EXPECT_GT(along, 0.0f);
        ExpectNear(ray.GetPoint(along), point, 2e-3f);
    }
}

TEST_F(CameraTest, CornerPixelsLookAlongTheEdgesOfTheFieldOfView) {
    // The field of view is the full vertical angle. At 60°, half of it gives a halfHeight of about
    // 0.577 and, by the 540 to 960 aspect, a halfWidth of about 0.325.
    const float halfHeight = std::tan(glm::radians(camera->fieldOfView * 0.5f));
    const float halfWidth = halfHeight * 540.0f / 960.0f;
    struct Case {
        Vector2 pixel;
        Vector3 local;  // expected direction in the camera's own axes
    };
    // Screen y grows upwards, so pixel y 0 pairs with -halfHeight and 960 with +halfHeight.
    const Case corners[] = {{{0.0f, 0.0f}, {-halfWidth, -halfHeight, 1.0f}},
                            {{540.0f, 0.0f}, {halfWidth, -halfHeight, 1.0f}},
                            {{0.0f, 960.0f}, {-halfWidth, halfHeight, 1.0f}},
                            {{540.0f, 960.0f}, {halfWidth, halfHeight, 1.0f}}};
    for (const Case& corner : corners) {
        SCOPED_TRACE(testing::Message() << corner.pixel.x << "," << corner.pixel.y);
        const Vector3 expected =
            camera->GetTransform().TransformDirection(glm::normalize(corner.local));
        ExpectNear(camera->ScreenPointToRay(corner.pixel).direction, expected);
        // The way back: a point 50 units out along the expected direction must land on the same
        // corner pixel.
        const Vector3 far = camera->GetTransform().Position() + expected * 50.0f;
        const Vector3 screen = camera->WorldToScreenPoint(far);
        EXPECT_NEAR(screen.x, corner.pixel.x, 0.05f);
        EXPECT_NEAR(screen.y, corner.pixel.y, 0.05f);
    }
}

TEST_F(CameraTest, PointBehindTheCameraHasNegativeDepth) {
    const Transform& transform = camera->GetTransform();
    EXPECT_LT(camera->WorldToScreenPoint(transform.Position() - transform.Forward() * 3.0f).z,
              0.0f);
}

TEST_F(CameraTest, ViewportRectMovesTheScreenCentre) {
    camera->rect = {0.5f, 0.0f, 0.5f, 0.5f};  // the bottom-right quarter: 270..540 × 0..480
    // The centre of the viewport, not of the screen: 270 + 270 / 2 = 405 across and 480 / 2 = 240
    // up.
    ExpectNear(camera->ScreenPointToRay({405.0f, 240.0f}).direction,
               camera->GetTransform().Forward());
    const Vector3 ahead =
        camera->GetTransform().Position() + camera->GetTransform().Forward() * 7.0f;
    const Vector3 screen = camera->WorldToScreenPoint(ahead);
    EXPECT_NEAR(screen.x, 405.0f, 1e-2f);
    EXPECT_NEAR(screen.y, 240.0f, 1e-2f);
}

TEST_F(CameraTest, MainPrefersTheEnabledMainCameraTag) {
    auto* tagged = GameObject::Create("Tagged")->AddComponent<Camera>();
    tagged->GetGameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), tagged);
    // Disabling the component and deactivating the whole object must both rule a camera out, so
    // one way is used on each of the two cameras.
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), camera) << "the first active camera stands in";
    camera->GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, ActiveCamerasComeInDepthOrder) {
    auto* overlay = GameObject::Create("Overlay")->AddComponent<Camera>();
    overlay->depth = 5.0f;
    auto* background = GameObject::Create("Background")->AddComponent<Camera>();
    background->depth = -1.0f;
    auto* off = GameObject::Create("Off")->AddComponent<Camera>();
    off->SetEnabled(false);
    // Creation order was camera, overlay, background, so a list that was never sorted fails here.
    // The fixture's camera keeps its default depth, which must lie between -1 and 5.
    EXPECT_EQ(Camera::AllActive(), (std::vector<Camera*>{background, camera, overlay}));
}

}  // namespace
}  // namespace dv
