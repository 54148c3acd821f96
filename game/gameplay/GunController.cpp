/*
 * Copies a weapon's parts into the player component whenever that weapon is enabled: bullet, spawn
 * point, animator, hand target, sound and flash. All weapons wired to one player write the same
 * fields, so the weapon enabled last wins. Calls to the shot and win methods are passed straight
 * on to the player.
 */
#include "game/gameplay/GunController.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/sceneio/FieldTable.h"
#include "game/gameplay/PlayerController.h"

namespace QX {

void GunController::Describe(dv::FieldTable<GunController>& f) {
    f.Add("playerBullet", &GunController::playerBullet);
    f.Add("controller", &GunController::controller);
    f.Add("bulletSpawnPoint", &GunController::bulletSpawnPoint);
    f.Add("handsAnimator", &GunController::handsAnimator);
    f.Add("IkRightHand", &GunController::IkRightHand);
    f.Add("muzzle", &GunController::muzzle);
    f.Add("IkOffset", &GunController::IkOffset);
    f.Add("shootSound", &GunController::shootSound);
}

void GunController::OnEnable() {
    if (!controller) return;
    PlayerController& player = *controller;
    player.DummyKnife = bulletSpawnPoint;
    player.PlayerAnimator = handsAnimator;
    player.IkRightHand = IkRightHand;
    player.Offset = IkOffset;
    // Taken at enable time, so the stored start is wherever the hand target stands at that moment.
    if (IkRightHand) player.rightHandIkStartPos = IkRightHand->GetTransform().LocalPosition();
    player.KnifeTemplate = playerBullet;
    player.throwSound = shootSound;
    // A weapon without a flash leaves the previous weapon's one in place.
    if (muzzle != nullptr) player.muzzle = muzzle;
}

void GunController::OnFireShot() {
    if (controller) controller->ResetThrowAnim();
}

void GunController::OnWin() {
    if (controller) controller->WinFunction();
}

}  // namespace QX
