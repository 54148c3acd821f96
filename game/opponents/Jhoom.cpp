/*
 * Drives height and roll from one sine phase taken from game time, so the motion depends on the
 * clock and not on the number of frames.
 */
#include "game/opponents/Jhoom.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/sceneio/FieldTable.h"

namespace QX {

namespace {
constexpr float kRollDegrees = 3.0f;
// The roll runs this far (radians) ahead of the bob.
constexpr float kRollLead = 1.5f;
}  // namespace

void Jhoom::Describe(dv::FieldTable<Jhoom>& f) {
    f.Add("orgY", &Jhoom::orgY);
    f.Add("waveSpeed", &Jhoom::waveSpeed);
    f.Add("moveDis", &Jhoom::moveDis);
}

void Jhoom::Start() {
    // Overwrites an orgY set beforehand.
    orgY = GetTransform().Position().y;
}

void Jhoom::Update() {
    const float wave = dv::Time::GameTime() * waveSpeed;
    dv::Transform& self = GetTransform();
    dv::Vector3 at = self.Position();
    // Measured from orgY, not from the current height, so the offsets never add up.
    at.y = orgY + moveDis * std::sin(wave);
    self.SetPosition(at);
    dv::Vector3 turn = self.LocalEulerAngles();
    turn.z = kRollDegrees * std::sin(wave + kRollLead);
    self.SetLocalEulerAngles(turn);
}

}  // namespace QX
