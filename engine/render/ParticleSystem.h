#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/render/Particle.h"

namespace dv {

template <class T>
class FieldTable;

// Billboard particles (dust, sparks, blood puffs) emitted from its object along its forward axis
// within a cone. Simulated in Update on game time, or on real time with useUnscaledTime so
// effects keep moving at a time scale of 0 (a paused game holds them all the same, in Update);
// headless runs simulate too, so game code may rely on IsPlaying and ParticleCount.
class ParticleSystem : public Behaviour {
public:
    // Starts emitting from the beginning of its duration (a burst fires on the next Update).
    void Play();
    // Stops emitting; particles already out live on until their lifetime ends.
    void Stop();
    // Removes every live particle at once.
    void Clear();
    // True from Play until Stop, or until a non-looping system's duration is over.
    bool IsPlaying() const { return playing; }
    // Playing, or particles still alive.
    bool IsAlive() const { return playing || !particles.empty(); }
    std::size_t ParticleCount() const { return particles.size(); }
    const std::vector<Particle>& Particles() const { return particles; }
    // Colour of a particle from startColor to endColor over its life.
    Color ColorOf(const Particle& particle) const;

    // Fields scene data may set: every public field below by its name.
    static void Describe(FieldTable<ParticleSystem>& f);

    // Seconds one cycle of emission lasts; a looping system starts another cycle after it.
    float duration = 1.0f;
    bool looping = false;
    bool playOnAwake = true;
    // Seconds each particle lives; 0.3..2 typical.
    float startLifetime = 1.0f;
    // Metres per second along the emission cone.
    float startSpeed = 2.0f;
    float startSize = 0.2f;
    Color startColor = Color::White();
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    // Multiples of 9.81 m/s² pulling down; 0 floats, 1 falls like a stone.
    float gravityModifier = 0.0f;
    // Particles emitted at once at the start of each cycle.
    int burstCount = 0;
    // Particles per second emitted throughout each cycle.
    float emissionRate = 10.0f;
    // Half-angle of the emission cone in degrees; 0 emits straight along forward.
    float spreadAngle = 25.0f;
    int maxParticles = 500;
    bool useUnscaledTime = false;
    // Seed of this system's own random source, so effects never draw from the game's one.
    std::uint32_t randomSeed = 1;

protected:
    void Awake() override;
    void Update() override;

private:
    void Simulate(float deltaTime);
    void AgeParticles(float deltaTime);
    void Emit(float deltaTime);
    void Spawn(int count);
    Vector3 RandomDirection();

    std::vector<Particle> particles;
    std::minstd_rand random;
    float cycleTime = 0.0f;
    float emitDebt = 0.0f;  // fraction of a particle owed by the emission rate
    bool burstPending = false;
    bool playing = false;
};

}  // namespace dv
