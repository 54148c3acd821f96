#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

namespace dv::test {

// A running engine (fixed 1/60 s frames) with a tween manager, as the game sets it up.
class TweenFixture : public ::testing::Test {
protected:
    static constexpr int kFramesPerSecond = 60;

    // A new object at POSITION, returning its transform.
    Transform& NewTransform(const std::string& name, const Vector3& position = Vector3(0.0f)) {
        Transform& transform = GameObject::Create(name)->GetTransform();
        transform.SetPosition(position);
        return transform;
    }

    void Frames(int count) { engine.RunFrames(count); }

    Engine engine;
    TweenManager& tweens = engine.AddSystem<TweenManager>();
};

inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace dv::test
