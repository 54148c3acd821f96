#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace dv {
template <class T>
class FieldTable;
}

namespace QX {

// A burning wreck: falls ever faster, drifts forward and tilts nose-down until it meets the
// ground, then explodes and is gone 1.3 s (real time) later. Moved by this script, it wants a
// kinematic body and a trigger collider to meet static ground (content/prefabs/Wreck.json).
class DestroyObj : public dv::Behaviour {
public:
    float smoothTime = 0.3f;     // seconds the fall's smoothing takes to settle
    float zSpeed = 20.0f;        // share of the drift covered per second, at most all per frame
    dv::Vector3 velocity{0.0f};  // the fall's running velocity, units per second
    float rotationSpeed = 4.0f;  // nose-down tilt, degrees per second
    dv::Ref<dv::GameObject> Explosion;
    dv::Ref<dv::GameObject> FireTrailoff;
    bool IsExplosionHeli = false;
    float yPos = 0.0f;
    float zPos = 0.0f;
    bool isStopforward = false;
    std::string Ground_tag{"Ground"};
    bool isCollision = false;

    static void Describe(dv::FieldTable<DestroyObj>& f);

protected:
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const dv::Collision& collision) override;
    void OnTriggerEnter(dv::Collider& other) override;

private:
    void Fall();
    void Drift();
    void Tilt();
    // The first touch of the ground: the blast, and the wreck's end.
    void Land(const dv::GameObject& other);
};

}  // namespace QX
