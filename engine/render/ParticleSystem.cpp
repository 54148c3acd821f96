/*
 * Runs a particle effect one time step per Update. Live particles age and move first and new ones
 * are emitted after, so a newborn starts at its origin with age zero. Emit turns elapsed time into
 * whole particles and Spawn places them, up to maxParticles. Stop ends emission only; ageing
 * carries on until the last particle dies.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/sceneio/FieldTable.h"

namespace dv {

namespace {
constexpr float kGravity = 9.81f;
}  // namespace

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

// Restarts the cycle but keeps live particles, which still count against maxParticles.
void ParticleSystem::Play() {
    // Seeded here rather than in Awake: code that adds the component chooses its random seed after.
    random.seed(randomSeed);
    playing = true;
    cycleTime = 0.0f;
    emitDebt = 0.0f;
    burstPending = true;
}

void ParticleSystem::Stop() {
    playing = false;
    burstPending = false;
}

void ParticleSystem::Clear() {
    particles.clear();
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    // A lifetime of zero or less counts as fully aged, which avoids the division and yields
    // endColor.
    const float life = particle.lifetime > 0.0f ? particle.age / particle.lifetime : 1.0f;
    return Color::Lerp(startColor, endColor, std::clamp(life, 0.0f, 1.0f));
}

void ParticleSystem::Update() {
    Simulate(useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void ParticleSystem::Simulate(float deltaTime) {
    // With no time passing, even a pending burst waits for a later step.
    if (deltaTime <= 0.0f) return;
    AgeParticles(deltaTime);
    if (playing) Emit(deltaTime);
}

void ParticleSystem::AgeParticles(float deltaTime) {
    const Vector3 pull{0.0f, -kGravity * gravityModifier * deltaTime, 0.0f};
    for (Particle& particle : particles) {
        particle.age += deltaTime;
        // Velocity changes before position, so this step's pull already shows in this step's move.
        particle.velocity += pull;
        particle.position += particle.velocity * deltaTime;
    }
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Emit(float deltaTime) {
    if (burstPending) {
        burstPending = false;
        Spawn(burstCount);
    }
    // Only the part of the step inside the cycle earns particles: at cycleTime 0.9 of a 1 second
    // duration, a step of 0.25 counts as 0.1.
    const float step = std::min(deltaTime, std::max(duration - cycleTime, 0.0f));
    emitDebt += std::max(emissionRate, 0.0f) * step;
    // The fraction carries over. At 10 per second and steps of 0.16, a debt of 1.6 spawns one and
    // leaves 0.6; the next step's 2.2 spawns two.
    const auto due = static_cast<int>(emitDebt);
    emitDebt -= static_cast<float>(due);
    Spawn(due);
    cycleTime += deltaTime;
    if (cycleTime < duration) return;
    if (looping) {
        // Keeps the overshoot so cycles hold their rhythm: 1.05 in a 1 second cycle resumes at
        // 0.05. The floor keeps the divisor above zero when duration is 0.
        cycleTime = std::fmod(cycleTime, std::max(duration, 1e-3f));
        burstPending = true;
    } else {
        playing = false;
    }
}

void ParticleSystem::Spawn(int count) {
    const Transform& transform = GetTransform();
    const Vector3 origin = transform.Position();
    // Signed arithmetic, so a maxParticles lowered below the live count gives no room instead of
    // wrapping to a huge one.
    const auto room = static_cast<int>(std::max<std::ptrdiff_t>(
        0,
        static_cast<std::ptrdiff_t>(maxParticles) - static_cast<std::ptrdiff_t>(particles.size())));
    for (int i = 0; i < std::min(count, room); ++i) {
        Particle particle;
        particle.position = origin;
        particle.velocity = transform.TransformDirection(RandomDirection()) * startSpeed;
        particle.lifetime = startLifetime;
        particle.size = startSize;
        particles.push_back(particle);
    }
}

// A direction in the local cone of spreadAngle around +z, evenly spread over its cap.
Vector3 ParticleSystem::RandomDirection() {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float cosMax = std::cos(glm::radians(std::clamp(spreadAngle, 0.0f, 180.0f)));
    // Uniform in cosine, not in angle, because equal steps of cosine cover equal areas of a
    // sphere; uniform angles would crowd the axis. With a spread of 90 degrees cosMax is 0, so a
    // draw of 0.5 lands 60 degrees off axis.
    const float cosTheta = 1.0f - unit(random) * (1.0f - cosMax);
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = unit(random) * 2.0f * std::numbers::pi_v<float>;
    return {sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};
}

void ParticleSystem::Describe(FieldTable<ParticleSystem>& f) {
    f.Add("duration", &ParticleSystem::duration);
    f.Add("looping", &ParticleSystem::looping);
    f.Add("playOnAwake", &ParticleSystem::playOnAwake);
    f.Add("startLifetime", &ParticleSystem::startLifetime);
    f.Add("startSpeed", &ParticleSystem::startSpeed);
    f.Add("startSize", &ParticleSystem::startSize);
    f.Add("startColor", &ParticleSystem::startColor);
    f.Add("endColor", &ParticleSystem::endColor);
    f.Add("gravityModifier", &ParticleSystem::gravityModifier);
    f.Add("burstCount", &ParticleSystem::burstCount);
    f.Add("emissionRate", &ParticleSystem::emissionRate);
    f.Add("spreadAngle", &ParticleSystem::spreadAngle);
    f.Add("maxParticles", &ParticleSystem::maxParticles);
    f.Add("useUnscaledTime", &ParticleSystem::useUnscaledTime);
    f.Add("randomSeed", &ParticleSystem::randomSeed);
}

}  // namespace dv
