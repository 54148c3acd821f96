/*
 * Keeps a coin's resting place and gives feedback when it goes. OnEnable stores the position,
 * ReturnToStart restores it, and both go through the same pair of position helpers, so the value
 * is read and written in the same terms.
 */
#include "game/frontend/SaveCoinStartingPos.h"

#include "engine/core/GameObject.h"
#include "engine/sceneio/FieldTable.h"
#include "engine/ui/RectTransform.h"
#include "game/frontend/HapticsController.h"
#include "game/frontend/SoundController.h"

namespace QX {

void SaveCoinStartingPos::Describe(dv::FieldTable<SaveCoinStartingPos>& f) {
    f.Add("StaringPos", &SaveCoinStartingPos::StaringPos);
}

dv::Vector3 SaveCoinStartingPos::LocalPosition() const {
    if (const auto* rect = GetComponent<dv::RectTransform>()) {
        return {rect->anchoredPosition, 0.0f};
    }
    return GetTransform().LocalPosition();
}

void SaveCoinStartingPos::SetLocalPosition(const dv::Vector3& position) {
    if (auto* rect = GetComponent<dv::RectTransform>()) {
        rect->anchoredPosition = dv::Vector2(position);
    } else {
        GetTransform().SetLocalPosition(position);
    }
}

void SaveCoinStartingPos::ReturnToStart() {
    SetLocalPosition(StaringPos);
}

void SaveCoinStartingPos::OnEnable() {
    // Overwrites any earlier value at each enable, so the coin must already be at rest when it is
    // switched on.
    StaringPos = LocalPosition();
}

void SaveCoinStartingPos::OnDisable() {
    if (SoundController::Instance) {
        SoundController::Instance->PlaySound2(SoundController::Instance->CoinCollected);
    }
    // Outside the check above: the coin buzzes even when there is no SoundController.
    HapticsController::Vibrate(kVibrationMilliseconds);
}

}  // namespace QX
