#include "game/gameplay/OffImage.h"

#include "engine/core/GameObject.h"

namespace QX {

namespace {
constexpr float kShownSeconds = 1.7f;
}  // namespace

void OffImage::OnEnable() {
    // Every activation schedules its own hide; a call by name outlives a deactivation.
    Invoke("OffIT", kShownSeconds);
}

void OffImage::OffIT() {
    GetGameObject().SetActive(false);
}

}  // namespace QX
