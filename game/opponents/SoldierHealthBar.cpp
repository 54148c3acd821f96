/*
 * Shows a health bar above a soldier who is wounded but alive. Start records full health and the
 * fill's built size and place, and hides the bar. Each LateUpdate then decides whether the bar
 * shows and, if so, has Place move it over the anchor and size the fill from the current health.
 */
#include "game/opponents/SoldierHealthBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/sceneio/FieldTable.h"
#include "game/opponents/EnemyController.h"

namespace QX {

void SoldierHealthBar::Describe(dv::FieldTable<SoldierHealthBar>& f) {
    f.Add("anchor", &SoldierHealthBar::anchor);
    f.Add("bar", &SoldierHealthBar::bar);
    f.Add("fill", &SoldierHealthBar::fill);
    f.Add("lift", &SoldierHealthBar::lift);
}

void SoldierHealthBar::Start() {
    soldier = GetComponent<EnemyController>();
    // Level data sets the soldier's health before anything starts: what it holds now is full.
    if (soldier) fullHealth = soldier->totalHealth;
    if (fill) {
        // Place computes from these built values each time; starting from the current ones would
        // shrink the fill further every frame.
        fillScale = fill->LocalScale();
        fillPosition = fill->LocalPosition();
    }
    if (bar) bar->SetActive(false);
}

float SoldierHealthBar::Fraction() const {
    // Also keeps a soldier with no starting health from causing a division by zero.
    if (!soldier || fullHealth <= 0.0f) return 0.0f;
    return std::clamp(soldier->totalHealth / fullHealth, 0.0f, 1.0f);
}

bool SoldierHealthBar::Shown() const {
    return soldier && soldier->totalHealth > 0.0f && soldier->totalHealth < fullHealth;
}

void SoldierHealthBar::LateUpdate() {
    const bool shown = Shown();
    if (bar && bar->ActiveSelf() != shown) bar->SetActive(shown);
    if (shown) Place();
}

void SoldierHealthBar::Place() {
    if (!bar || !anchor) return;
    dv::Transform& barTransform = bar->GetTransform();
    barTransform.SetPosition(anchor->Position() + dv::Vector3(0.0f, lift, 0.0f));
    // Taking over the camera's rotation keeps the bar parallel to the screen.
    if (const dv::Camera* camera = dv::Camera::Main())
        barTransform.SetRotation(camera->GetTransform().Rotation());
    if (!fill) return;
    // The fill shrinks toward the bar's left end, as a health bar empties.
    const float fraction = Fraction();
    // For a fill one unit wide about its centre, with scale 2 and a quarter of the health left:
    // the scale becomes 0.5 and the centre moves by 2 * 0.75 * 0.5 = 0.75 to the left, so the left
    // end stays at -1.
    fill->SetLocalScale({fillScale.x * fraction, fillScale.y, fillScale.z});
    fill->SetLocalPosition(
        {fillPosition.x - fillScale.x * (1.0f - fraction) * 0.5f, fillPosition.y, fillPosition.z});
}

}  // namespace QX
