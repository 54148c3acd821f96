/*
 * Turns a tap into a throw by the player. OnShoot casts a ray through the pointer, and the object
 * it hits decides the aim: a tagged target is thrown at directly, while anything else gets a
 * marker object at the hit point to serve as target. Either way PlayerController's ThrowKnife
 * receives an object and a world point. AutoShoot skips the ray and aims at a given object. PC and
 * camera are looked up in Start, and shots before that depend on the scene's values.
 */
#include "game/gameplay/RayCaster.h"

#include <array>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/sceneio/FieldTable.h"
#include "game/frontend/AudioManager.h"
#include "game/frontend/SoundController.h"
#include "game/gameplay/PanelManager.h"
#include "game/gameplay/PlayerController.h"
#include "game/gameplay/Tags.h"
#include "game/profile/GlobalConstant.h"

namespace QX {

namespace {

// Tags a tapped shot flies straight at; anything else gets an aim marker.
constexpr std::array<std::string_view, 8> kShotTags = {
    Tags::kEnemy, Tags::kHead,      Tags::kDroid,   Tags::kShield,
    Tags::kBox,   Tags::kExplosive, Tags::kRefugee, Tags::kBullet};

bool IsShotTarget(const dv::GameObject& object) {
    for (std::string_view tag : kShotTags) {
        if (object.CompareTag(tag)) return true;
    }
    return false;
}

const dv::Quaternion kIdentity(1.0f, 0.0f, 0.0f, 0.0f);

}  // namespace

void RayCaster::Describe(dv::FieldTable<RayCaster>& f) {
    f.Add("camera", &RayCaster::camera);
    f.Add("dummyPos", &RayCaster::dummyPos);
    f.Add("DroneDummyPos", &RayCaster::DroneDummyPos);
    f.Add("PC", &RayCaster::PC);
    f.Add("StopThrow", &RayCaster::StopThrow);
}

void RayCaster::Start() {
    camera = dv::Camera::Main();
    PC = FindObjectOfType<PlayerController>();
    StopThrow = false;
}

void RayCaster::OnShoot() {
    CheckObjectWithRay();
}

void RayCaster::CheckObjectWithRay() {
    if (!PC || !camera) return;
    SoundController* sound = SoundController::Instance.Get();
    if (!PC->isShotFirstTime) {
        // No track has index -1: the first shot silences the level's music.
        if (sound != nullptr) sound->PlayMusic(-1);
        PC->isShotFirstTime = true;
    }
    // Played before the ray is cast, so a tap that hits nothing still sounds, but throws no knife
    // and leaves the instructions showing.
    if (sound != nullptr) sound->PlaySound(PC->throwSound);
    dv::RaycastHit hit;
    const dv::Ray ray = camera->ScreenPointToRay(dv::Input::MousePosition());
    // The player's own body sits on "Ignore Raycast" around the camera.
    if (!dv::Physics::Raycast(ray, hit, dv::Physics::kInfinity,
                              dv::LayerMask::DefaultRaycastLayers()))
        return;
    HideInstructions();
    AudioManager::PlayIfPresent("KnifeThrow");
    ShowMuzzleFlash();
    dv::GameObject* go = hit.gameObject;
    if (IsShotTarget(*go)) {
        PC->ThrowKnife(go, hit.point);
        return;
    }
    // The boss is not in kShotTags, so a shot at it comes here and gets its own marker, whose tag
    // can tell the projectile to behave differently.
    const dv::Prefab* marker = go->CompareTag(Tags::kBoss) ? DroneDummyPos : dummyPos;
    if (marker == nullptr) return;
    // The marker keeps its template's rotation: its puff faces the way the template says.
    dv::GameObject* aim = marker->Instantiate();
    if (aim == nullptr) return;
    aim->GetTransform().SetPosition(hit.point);
    PC->ThrowKnife(aim, hit.point);
}

// Aims at the object's own position and makes no sound, flash or marker.
void RayCaster::AutoShoot(dv::GameObject* target) {
    if (!PC || target == nullptr) return;
    PC->ThrowKnife(target, target->GetTransform().Position());
}

void RayCaster::HideInstructions() {
    if (!PanelManager::instance) return;
    const dv::Ref<dv::GameObject>& panel = PanelManager::instance->InstrPanel;
    if (panel && panel->ActiveSelf()) panel->SetActive(false);
}

void RayCaster::ShowMuzzleFlash() {
    if (PC->muzzle == nullptr || !GlobalConstant::isMuzzlePartticleOn || !PC->DummyKnife) return;
    const dv::Transform& hand = PC->DummyKnife->GetTransform();
    // Parented to the knife's parent, not the knife itself: ResetThrowAnim deactivates the knife,
    // which would hide a flash placed under it.
    PC->muzzle->Instantiate(hand.Position(), kIdentity, hand.Parent());
}

}  // namespace QX
