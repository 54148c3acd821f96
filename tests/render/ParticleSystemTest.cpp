/*
 * Drives a particle system frame by frame and checks when it emits, how its particles age, fade
 * and fall, and when it counts as playing or alive. The fixture sets up a short burst-only system
 * before the first tick; a test changes the fields it needs and, except for the colour test,
 * advances the engine. The expected counts rest on frames of 1/60 s, so 15 frames fill the 0.25 s
 * duration and 30 the 0.5 s lifetime. The time scale is static and would leak into later tests, so
 * the fixture puts it back.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace dv {

namespace {

// A one-off puff: a burst and no steady emission unless a test asks for it.
class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystemTest() {
        puff->burstCount = 12;
        puff->emissionRate = 0.0f;
        puff->startLifetime = 0.5f;
        puff->duration = 0.25f;
        puff->startSpeed = 3.0f;
    }
    ~ParticleSystemTest() override { Time::SetTimeScale(1.0f); }

    // Members are built in this order, so the engine exists before the puff is created.
    Engine engine;
    ParticleSystem* puff = GameObject::Create("Puff")->AddComponent<ParticleSystem>();
};

TEST_F(ParticleSystemTest, BurstFiresOnceOnTheFirstUpdateAfterPlay) {
    EXPECT_TRUE(puff->IsPlaying()) << "plays on awake";
    EXPECT_EQ(puff->ParticleCount(), 0u);
    engine.Tick();
    EXPECT_EQ(puff->ParticleCount(), 12u);
    engine.RunFrames(5);
    EXPECT_EQ(puff->ParticleCount(), 12u) << "no second burst within one cycle";
    for (const Particle& particle : puff->Particles()) {
        EXPECT_GT(particle.position.z, 0.0f) << "emitted along forward";
    }
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetime) {
    engine.Tick();  // burst at age 0
    engine.RunFrames(28);
    EXPECT_EQ(puff->ParticleCount(), 12u) << "0.47 s old of 0.5 s";
    // 31 frames after the burst make 31/60 = 0.517 s, just past the lifetime.
    engine.RunFrames(3);
    EXPECT_EQ(puff->ParticleCount(), 0u);
    EXPECT_FALSE(puff->IsPlaying()) << "a non-looping system ends after its duration";
    EXPECT_FALSE(puff->IsAlive());
}

TEST_F(ParticleSystemTest, ColourFadesFromStartToEndOverLife) {
    puff->startColor = {1.0f, 0.5f, 0.0f, 1.0f};
    puff->endColor = {0.0f, 0.5f, 1.0f, 0.0f};
    struct Case {
        float age;
        Color expected;
    };
    // An age of 0.125 s is a quarter of the 0.5 s lifetime, so red drops from 1 to 0.75 and blue
    // rises from 0 to 0.25. Past the lifetime, at 0.9 s, the colour holds at the end value.
    const Case cases[] = {{0.0f, {1.0f, 0.5f, 0.0f, 1.0f}},
                          {0.125f, {0.75f, 0.5f, 0.25f, 0.75f}},
                          {0.5f, {0.0f, 0.5f, 1.0f, 0.0f}},
                          {0.9f, {0.0f, 0.5f, 1.0f, 0.0f}}};
    for (const Case& at : cases) {
        SCOPED_TRACE(at.age);
        Particle particle;
        particle.lifetime = 0.5f;
        particle.age = at.age;
        const Color color = puff->ColorOf(particle);
        EXPECT_NEAR(color.r, at.expected.r, 1e-5f);
        EXPECT_NEAR(color.b, at.expected.b, 1e-5f);
        EXPECT_NEAR(color.a, at.expected.a, 1e-5f);
    }
}

TEST_F(ParticleSystemTest, RateEmitsPerSecondForTheDuration) {
    puff->burstCount = 0;
    puff->emissionRate = 60.0f;
    puff->duration = 0.5f;
    puff->startLifetime = 5.0f;
    puff->Play();
    // Summed float frame times may put the last particle of a span one frame either side.
    engine.RunFrames(10);
    EXPECT_NEAR(static_cast<double>(puff->ParticleCount()), 10.0, 1.0);
    // 40 frames would give 40 particles at 60 a second, but emission stops at 0.5 s, after about
    // 30. The 5 s lifetime keeps them all countable.
    engine.RunFrames(30);
    EXPECT_NEAR(static_cast<double>(puff->ParticleCount()), 30.0, 1.0)
        << "emission ends with the 0.5 s duration";
}

TEST_F(ParticleSystemTest, LoopingRestartsTheBurstEachCycle) {
    puff->looping = true;
    puff->startLifetime = 5.0f;
    engine.RunFrames(20);  // 0.25 s cycles: bursts on frame 1 and about frame 16
    EXPECT_EQ(puff->ParticleCount(), 24u);
    EXPECT_TRUE(puff->IsPlaying());
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndClearRemovesParticles) {
    puff->looping = true;
    puff->emissionRate = 60.0f;
    engine.Tick();
    puff->Stop();
    EXPECT_FALSE(puff->IsPlaying());
    // At 60 a second one more tick would add a particle, so an unchanged count shows that emission
    // really ended.
    const std::size_t out = puff->ParticleCount();
    engine.Tick();
    EXPECT_EQ(puff->ParticleCount(), out) << "live particles stay after Stop";
    EXPECT_TRUE(puff->IsAlive());
    puff->Clear();
    EXPECT_EQ(puff->ParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, GravityModifierPullsParticlesDown) {
    puff->gravityModifier = 1.0f;
    // Without spread the start velocity has no vertical part, so the downward movement comes from
    // gravity alone.
    puff->spreadAngle = 0.0f;
    engine.RunFrames(20);
    for (const Particle& particle : puff->Particles()) {
        EXPECT_LT(particle.velocity.y, -2.5f);
        EXPECT_LT(particle.position.y, 0.0f);
    }
}

TEST_F(ParticleSystemTest, UnscaledSystemsKeepMovingWhileTimeIsStopped) {
    auto* menuSparks = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    menuSparks->burstCount = 12;
    menuSparks->emissionRate = 0.0f;
    menuSparks->startLifetime = 0.5f;
    menuSparks->useUnscaledTime = true;
    Time::SetTimeScale(0.0f);
    // A tick of zero game time must not fire the puff's burst, while the sparks go by real time.
    engine.Tick();
    EXPECT_EQ(puff->ParticleCount(), 0u) << "game time stands still";
    EXPECT_EQ(menuSparks->ParticleCount(), 12u);
    engine.RunFrames(31);
    EXPECT_EQ(menuSparks->ParticleCount(), 0u) << "their lifetime ran out on real time";
    EXPECT_TRUE(puff->IsPlaying());
}

TEST_F(ParticleSystemTest, MaxParticlesCapsTheBurst) {
    puff->maxParticles = 5;
    engine.Tick();
    EXPECT_EQ(puff->ParticleCount(), 5u);
}

}  // namespace
}  // namespace dv
