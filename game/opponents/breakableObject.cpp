/*
 * Swaps an intact object for its broken pieces: SwitchObjects hides the first, moves the
 * replacement to its place, shows it and pushes its direct children upward.
 */
#include "game/opponents/breakableObject.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/sceneio/FieldTable.h"

namespace QX {

namespace {
// One step of this upward force makes the pieces jump.
const dv::Vector3 kPieceJump{0.0f, 100.0f, 0.0f};
}  // namespace

void breakableObject::Describe(dv::FieldTable<breakableObject>& f) {
    f.Add("currentObject", &breakableObject::currentObject);
    f.Add("BreakableReplacements", &breakableObject::BreakableReplacements);
}

void breakableObject::SwitchObjects() {
    if (currentObject) currentObject->SetActive(false);
    if (!BreakableReplacements) return;
    dv::Transform& pieces = BreakableReplacements->GetTransform();
    if (currentObject) {
        // The local pose is copied, so the pieces land where the object stood only while both have
        // equivalent parent transforms.
        pieces.SetLocalPosition(currentObject->GetTransform().LocalPosition());
        pieces.SetLocalRotation(currentObject->GetTransform().LocalRotation());
    }
    BreakableReplacements->SetActive(true);
    for (dv::Transform* piece : pieces.Children()) {
        // A child without a Rigidbody gets no push.
        if (auto* body = piece->GetComponent<dv::Rigidbody>()) body->AddForce(kPieceJump);
    }
}

}  // namespace QX
