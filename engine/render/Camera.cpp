/*
 * Answers which cameras are active and turns a camera's transform and lens fields into matrices,
 * rays and screen points. PixelRect scales the normalised viewport by the target size; Aspect, the
 * projection and both screen conversions derive from it, so results are right only after
 * SetTargetSize has had the current target. Nothing is cached: each call reads the transform and
 * fields afresh.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/sceneio/FieldTable.h"

namespace dv {

Camera* Camera::Main() {
    // No copy: game code asks for the main camera many times a frame, and nothing below runs
    // hooks that could change the scenes.
    const std::vector<Camera*>& cameras = detail::ObjectsOfType<Camera>(false);
    for (Camera* camera : cameras) {
        if (camera->IsActive() && camera->GetGameObject().CompareTag("MainCamera")) return camera;
    }
    for (Camera* camera : cameras) {
        if (camera->IsActive()) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::AllActive() {
    std::vector<Camera*> cameras = Object::FindObjectsOfType<Camera>();
    std::erase_if(cameras, [](const Camera* camera) { return !camera->IsActive(); });
    // The stable sort keeps cameras of equal depth in the order they were found, so which one
    // paints over the other is decided by that order.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

void Camera::SetTargetSize(int width, int height) {
    targetWidth = std::max(width, 1);
    targetHeight = std::max(height, 1);
}

Vector4 Camera::PixelRect() const {
    const auto width = static_cast<float>(targetWidth);
    const auto height = static_cast<float>(targetHeight);
    // A viewport is never narrower or lower than one pixel, which keeps the divisions in Aspect
    // and ScreenPointToRay finite. A rect of width 0.5 on a 540-pixel target gives 270.
    return {rect.x * width, rect.y * height, std::max(rect.width * width, 1.0f),
            std::max(rect.height * height, 1.0f)};
}

float Camera::Aspect() const {
    const Vector4 pixels = PixelRect();
    return pixels.z / pixels.w;
}

Matrix4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    const Vector3 eye = transform.Position();
    return glm::lookAtLH(eye, eye + transform.Forward(), transform.Up());
}

Matrix4 Camera::ProjectionMatrix() const {
    const float nearPlane = std::max(nearClipPlane, 1e-4f);
    // The far plane stays beyond the near one, since the projection divides by their distance:
    // near 0.3 with far 0.1 yields far 0.301.
    const float farPlane = std::max(farClipPlane, nearPlane + 1e-3f);
    return glm::perspectiveLH_NO(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)), Aspect(),
                                 nearPlane, farPlane);
}

Ray Camera::ScreenPointToRay(const Vector2& pixel) const {
    const Vector4 pixels = PixelRect();
    // Maps the viewport to -1..1: across a full 540-pixel width, pixel 270 becomes 0 and pixel 540
    // becomes 1.
    const Vector2 ndc{(pixel.x - pixels.x) / pixels.z * 2.0f - 1.0f,
                      (pixel.y - pixels.y) / pixels.w * 2.0f - 1.0f};
    const Matrix4 inverse = glm::inverse(ProjectionMatrix() * ViewMatrix());
    Vector4 nearPoint = inverse * Vector4(ndc, -1.0f, 1.0f);
    Vector4 farPoint = inverse * Vector4(ndc, 1.0f, 1.0f);
    // Unprojected points are homogeneous; only after dividing by w can they be subtracted to get a
    // direction.
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return {Vector3(nearPoint), glm::normalize(Vector3(farPoint - nearPoint))};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector4 view = ViewMatrix() * Vector4(world, 1.0f);
    const Vector4 clip = ProjectionMatrix() * view;
    // A point on the camera plane has no projection; keep it finite at the centre.
    const float w = std::abs(clip.w) < 1e-6f ? 1e-6f : clip.w;
    const Vector4 pixels = PixelRect();
    // Undoes the -1..1 mapping, so 0 lands in the middle of the viewport. Behind the camera w is
    // negative and x and y come out mirrored, so check the sign of z before using them.
    return {pixels.x + (clip.x / w * 0.5f + 0.5f) * pixels.z,
            pixels.y + (clip.y / w * 0.5f + 0.5f) * pixels.w, view.z};
}

void Camera::Describe(FieldTable<Camera>& f) {
    f.Add("fieldOfView", &Camera::fieldOfView);
    f.Add("nearClipPlane", &Camera::nearClipPlane);
    f.Add("farClipPlane", &Camera::farClipPlane);
    f.Add("clearFlags", &Camera::clearFlags);
    f.Add("backgroundColor", &Camera::backgroundColor);
    f.Add("depth", &Camera::depth);
    f.Add("rect", &Camera::rect);
}

}  // namespace dv
