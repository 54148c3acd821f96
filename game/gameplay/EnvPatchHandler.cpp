/*
 * Switches on EnvPatch when a collider tagged Player_tag enters, then switches its own object off.
 */
#include "game/gameplay/EnvPatchHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/SetActiveIfAlive.h"
#include "engine/physics/Collider.h"
#include "engine/sceneio/FieldTable.h"

namespace QX {

void EnvPatchHandler::Describe(dv::FieldTable<EnvPatchHandler>& f) {
    f.Add("EnvPatch", &EnvPatchHandler::EnvPatch);
    f.Add("Player_tag", &EnvPatchHandler::Player_tag);
    f.Add("Once", &EnvPatchHandler::Once);
}

void EnvPatchHandler::OnTriggerEnter(dv::Collider& other) {
    if (Once || !other.GetGameObject().CompareTag(Player_tag)) return;
    // Set before the switches, and kept afterwards, so the trigger does nothing more even if its
    // object is switched on again.
    Once = true;
    dv::SetActive(EnvPatch, true);
    GetGameObject().SetActive(false);
}

}  // namespace QX
