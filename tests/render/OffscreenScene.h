#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"

namespace dv::test {

// The real engine drawing through GlRenderer into an offscreen 540 × 960 target, with a camera
// at the origin looking along +z. Skips only where the machine offers no GL context at all.
class OffscreenScene : public ::testing::Test {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    void SetUp() override {
        RenderSettings::ResetActive();
        context = GlContext::CreateOffscreen(kWidth, kHeight);
        if (!context) GTEST_SKIP() << "no OpenGL ES context can be created (EGL surfaceless)";
        system = &engine.AddSystem<RenderSystem>(std::make_unique<GlRenderer>(), kWidth, kHeight);
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
    }
    void TearDown() override { RenderSettings::ResetActive(); }

    MeshRenderer* AddBox(const Vector3& position, float size, const Color& color) {
        auto* box = GameObject::Create("Box")->AddComponent<MeshRenderer>();
        box->GetTransform().SetPosition(position);
        box->GetTransform().SetLocalScale(Vector3(size));
        box->SetColor(color);
        return box;
    }
    // A sun shining along EULER's forward (pitch 50: from above and behind the camera).
    Light* AddSun(const Vector3& euler) {
        auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
        sun->GetTransform().SetEulerAngles(euler);
        return sun;
    }
    RgbaImage DrawFrame() {
        engine.Tick();
        return context->ReadPixels();
    }
    // The pixel where world POINT lands, in image rows from the top.
    static RgbaImage::Texel PixelAt(const RgbaImage& image, const Camera& view,
                                    const Vector3& point) {
        const Vector3 screen = view.WorldToScreenPoint(point);
        return image.At(static_cast<int>(screen.x), kHeight - 1 - static_cast<int>(screen.y));
    }
    static float Channel(std::uint8_t value) { return static_cast<float>(value) / 255.0f; }

    // Declared first so that it outlives the engine, whose renderer frees GL objects.
    std::unique_ptr<GlContext> context;
    Engine engine;
    RenderSystem* system = nullptr;
    Camera* camera = nullptr;
};

}  // namespace dv::test
