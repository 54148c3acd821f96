/*
 * Starts tweens of different kinds on transforms, graphics, materials and plain values, plays half
 * or all of their time and checks the results. Where a test sets no ease, the default OutQuad
 * applies, which has covered 0.75 of the way at half time. Final values are mostly compared
 * exactly, since a tween must end on its target.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Rotation.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "tests/tween/TweenFixture.h"

namespace dv {
namespace {

using TweenKindsTest = test::TweenFixture;

TEST_F(TweenKindsTest, MoveIsInWorldSpaceAndLocalMoveAndScaleAreRelativeToTheParent) {
    Transform& rig = NewTransform("Rig", {1.0f, 0.0f, 0.0f});
    rig.SetLocalScale(Vector3(2.0f));
    Transform& world = NewTransform("WorldMover");
    Transform& local = NewTransform("LocalMover");
    world.SetParent(&rig, false);
    local.SetParent(&rig, false);
    Tween::Move(world, {5.0f, 0.0f, 0.0f}, 1.0f);
    Tween::LocalMove(local, {5.0f, 0.0f, 0.0f}, 1.0f);
    Tween::Scale(local, Vector3(3.0f), 1.0f);

    // The parent sits at x = 1 with scale 2. World x = 5 is therefore local (5 - 1) / 2 = 2, and
    // local x = 5 is world 1 + 2 * 5 = 11.
    Frames(60);
    test::ExpectNear(world.Position(), {5.0f, 0.0f, 0.0f});
    test::ExpectNear(world.LocalPosition(), {2.0f, 0.0f, 0.0f});
    EXPECT_EQ(local.LocalPosition(), Vector3(5.0f, 0.0f, 0.0f));
    test::ExpectNear(local.Position(), {11.0f, 0.0f, 0.0f});
    EXPECT_EQ(local.LocalScale(), Vector3(3.0f));
}

TEST_F(TweenKindsTest, LocalRotateTurnsAtAnEvenRateAlongTheShortArcToTheTargetAngles) {
    Transform& turret = NewTransform("Turret");
    turret.SetLocalEulerAngles({0.0f, 350.0f, 0.0f});
    Tween::LocalRotate(turret, {0.0f, 80.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);

    // Half of the turn: 350 + 45 = 395, which reads back as 35.
    Frames(30);
    // 90 degrees to go the short way, through 0, not 270 back the long way.
    EXPECT_NEAR(turret.LocalEulerAngles().y, 35.0f, 1e-2f);
    Frames(30);
    // Compared as rotations because different Euler angles can describe the same turn.
    EXPECT_NEAR(Rotation::Angle(turret.LocalRotation(), Rotation::Euler(0.0f, 80.0f, 0.0f)), 0.0f,
                1e-2f);
}

TEST_F(TweenKindsTest, ColourTweensBlendEveryChannelAndFadeTouchesOnlyAlpha) {
    GameObject* hud = GameObject::Create("Hud");
    auto* flash = hud->AddComponent<Graphic>();
    auto* banner = hud->AddComponent<Graphic>();
    banner->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    auto body = std::make_shared<Material>("Body");
    Tween::GraphicColor(*flash, {1.0f, 0.0f, 0.0f, 0.0f}, 1.0f);
    Tween::Fade(*banner, 0.0f, 1.0f);
    Tween::MaterialColor(body, {0.0f, 0.0f, 1.0f, 1.0f}, 1.0f);

    Frames(30);
    // These channels start at 1 by default or by SetColor, and go to 0, so OutQuad's 0.75 leaves
    // 0.25.
    EXPECT_NEAR(flash->GetColor().g, 0.25f, 1e-5f);
    EXPECT_NEAR(flash->GetColor().a, 0.25f, 1e-5f);
    EXPECT_NEAR(banner->Alpha(), 0.25f, 1e-5f);
    EXPECT_NEAR(body->GetColor().r, 0.25f, 1e-5f);
    Frames(30);
    EXPECT_EQ(flash->GetColor(), (Color{1.0f, 0.0f, 0.0f, 0.0f}));
    // Red, green and blue must be exactly as set before the fade.
    EXPECT_EQ(banner->GetColor(), (Color{0.2f, 0.4f, 0.6f, 0.0f}));
    EXPECT_EQ(body->GetColor(), (Color{0.0f, 0.0f, 1.0f, 1.0f}));
    EXPECT_EQ(body->GetEmissionColor(), Color::Black());
}

TEST_F(TweenKindsTest, FloatTweensAnyValueThroughItsGetterAndSetter) {
    // The tween reads and writes this local by reference, so it must outlive the frames run below.
    float volume = 1.0f;
    Tween::Float(
        nullptr, [&] { return volume; }, [&](float value) { volume = value; }, 0.2f, 0.5f)
        .SetEase(Ease::InQuad);
    Frames(15);
    // InQuad is at 0.25 at half time: 1 - 0.8 * 0.25 = 0.8.
    EXPECT_NEAR(volume, 1.0f - 0.8f * 0.25f, 1e-5f);
    Frames(15);
    EXPECT_EQ(volume, 0.2f);
}

TEST(MaterialTest, ColourPropertiesByNameReachTheirFieldsAndUnknownNamesAreRefused) {
    Material material("Glow");
    EXPECT_TRUE(material.SetColor("_Color", Color::Red()));
    EXPECT_TRUE(material.SetColor("_EmissionColor", {0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_FALSE(material.SetColor("_OutlineColor", Color::Black()));
    EXPECT_EQ(material.GetColor(), Color::Red());
    EXPECT_EQ(material.GetEmissionColor(), (Color{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(material.Name(), "Glow");
}

}  // namespace
}  // namespace dv
