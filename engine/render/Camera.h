#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ray.h"
#include "engine/render/CameraClearFlags.h"
#include "engine/render/ViewportRect.h"

namespace dv {

template <class T>
class FieldTable;

// A perspective view from its object's transform, looking along forward. Screen points are in
// pixels of the render target from its bottom-left corner.
class Camera : public Behaviour {
public:
    // The enabled camera tagged "MainCamera", else the first active camera, else nullptr.
    static Camera* Main();
    // Every active camera, lowest depth first (drawn first).
    static std::vector<Camera*> AllActive();

    bool IsActive() const { return IsActiveAndEnabled(); }

    // Size of the render target in pixels, set by the renderer each frame; 540 × 960 until then.
    void SetTargetSize(int width, int height);
    int TargetWidth() const { return targetWidth; }
    int TargetHeight() const { return targetHeight; }
    // The viewport in target pixels: x, y (bottom-left), width, height.
    Vector4 PixelRect() const;
    float Aspect() const;

    Matrix4 ViewMatrix() const;
    // Clip depth -1 (near) .. 1 (far), as GL and GLES expect without clip control.
    Matrix4 ProjectionMatrix() const;

    // A ray from the near plane through PIXEL (from the bottom-left), in world space.
    Ray ScreenPointToRay(const Vector2& pixel) const;
    // Pixel x, y from the bottom-left and z the distance in front of the camera in metres;
    // z is negative for points behind it.
    Vector3 WorldToScreenPoint(const Vector3& world) const;

    // Fields scene data may set: fieldOfView, nearClipPlane, farClipPlane, clearFlags,
    // backgroundColor, depth, rect.
    static void Describe(FieldTable<Camera>& f);

    // Vertical field of view in degrees; 60 typical.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    // Cameras draw in increasing depth: a higher one paints over a lower one.
    float depth = 0.0f;
    ViewportRect rect;

private:
    int targetWidth = 540;
    int targetHeight = 960;
};

}  // namespace dv
