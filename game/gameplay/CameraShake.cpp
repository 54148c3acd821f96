/*
 * Shakes the object by adding a noise offset to its local pose each frame while trauma lasts.
 * InduceStress raises trauma; LateUpdate first takes back the previous offset, then samples Noise
 * at the advanced phase, applies the new offset and lowers trauma. The pose it leaves is stored,
 * so that RemoveOffset can tell on the next frame, or on disable, whether something else has set
 * it since.
 */
#include "game/gameplay/CameraShake.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/noise.hpp>

#include "engine/core/Rotation.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/sceneio/FieldTable.h"

namespace QX {

void CameraShake::Describe(dv::FieldTable<CameraShake>& f) {
    f.Add("maximumTranslationShake", &CameraShake::maximumTranslationShake);
    f.Add("maximumAngularShake", &CameraShake::maximumAngularShake);
    f.Add("frequency", &CameraShake::frequency);
    f.Add("traumaExponent", &CameraShake::traumaExponent);
    f.Add("recoverySpeed", &CameraShake::recoverySpeed);
}

void CameraShake::InduceStress(float stress) {
    trauma = std::clamp(trauma + stress, 0.0f, 1.0f);
}

void CameraShake::LateUpdate() {
    RemoveOffset();
    if (trauma <= 0.0f) return;
    phase += dv::Time::DeltaTime() * frequency;
    // With exponent 2, a trauma of 0.3 gives 0.09, so a 0.5 maximum moves the object by at most
    // 0.045.
    const float shake = std::pow(trauma, traumaExponent);
    dv::Transform& self = GetTransform();
    appliedOffset = maximumTranslationShake * shake * dv::Vector3(Noise(0), Noise(1), Noise(2));
    appliedTurn = dv::Rotation::Euler(maximumAngularShake * shake *
                                      dv::Vector3(Noise(3), Noise(4), Noise(5)));
    self.SetLocalPosition(self.LocalPosition() + appliedOffset);
    self.SetLocalRotation(self.LocalRotation() * appliedTurn);
    // Read back from the transform, because RemoveOffset compares with exact equality.
    leftPosition = self.LocalPosition();
    leftRotation = self.LocalRotation();
    trauma = std::max(0.0f, trauma - recoverySpeed * dv::Time::DeltaTime());
}

void CameraShake::OnDisable() {
    RemoveOffset();
    trauma = 0.0f;
}

void CameraShake::RemoveOffset() {
    // Whoever placed the object since (an animation, a script) has set its pose afresh: keep it.
    dv::Transform& self = GetTransform();
    if (self.LocalPosition() == leftPosition) self.SetLocalPosition(leftPosition - appliedOffset);
    if (self.LocalRotation() == leftRotation) {
        // The turn was multiplied on the right, so its inverse must be too.
        self.SetLocalRotation(leftRotation * glm::inverse(appliedTurn));
    }
    // Cleared so that a second call with no new shake between takes nothing away.
    appliedOffset = dv::Vector3(0.0f);
    appliedTurn = dv::Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    leftPosition = self.LocalPosition();
    leftRotation = self.LocalRotation();
}

// Smooth noise in -1..1, one independent track per axis.
float CameraShake::Noise(int axis) const {
    // Axis 0 samples along 17 and axis 5 along 102, far enough apart not to move together.
    const float track = 17.0f * static_cast<float>(axis + 1);
    return std::clamp(glm::perlin(glm::vec2(track, phase)) * 2.0f, -1.0f, 1.0f);
}

}  // namespace QX
