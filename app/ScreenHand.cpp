/*
 * Finds objects by path below the object named "Canvas" and turns a press into pointer events at
 * the control's centre. Press and CanPress share the checks in Control, so they agree on what can
 * be reached; Shown and TextAt skip those checks. Paths are looked up afresh on each call, so no
 * object is remembered between calls.
 */
#include "app/ScreenHand.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace dv::app {

namespace {
GameObject* CanvasPart(std::string_view path) {
    GameObject* canvas = GameObject::Find("Canvas");
    if (canvas == nullptr) return nullptr;
    Transform* part = canvas->GetTransform().Find(path);
    return part != nullptr ? &part->GetGameObject() : nullptr;
}
}  // namespace

bool ScreenHand::Press(std::string_view path) {
    const RectTransform* control = Control(path);
    if (control == nullptr) return false;
    const Vector2 middle = control->ScreenRect().Center();
    spdlog::debug("Autoplay: press '{}'", path);
    // Down and up use the point measured beforehand, so both land on the same spot even if the
    // down moves the control.
    input.PointerDown(middle);
    input.PointerUp(middle);
    return true;
}

bool ScreenHand::CanPress(std::string_view path) {
    return Control(path) != nullptr;
}

bool ScreenHand::Shown(std::string_view path) {
    const GameObject* part = CanvasPart(path);
    return part != nullptr && part->ActiveInHierarchy();
}

std::string ScreenHand::TextAt(std::string_view path) {
    const GameObject* part = CanvasPart(path);
    if (part == nullptr) return {};
    const std::vector<Text*> labels = part->GetComponentsInChildren<Text>(true);
    // The first label wins; an object without labels gives the same empty string as a missing
    // path.
    return labels.empty() ? std::string() : labels.front()->text;
}

const RectTransform* ScreenHand::Control(std::string_view path) {
    GameObject* part = CanvasPart(path);
    if (part == nullptr || !part->ActiveInHierarchy()) return nullptr;
    const auto* selectable = part->GetComponent<Selectable>();
    // A part with no Selectable passes, so a plain graphic can be pressed too.
    if (selectable != nullptr && !selectable->IsInteractable()) return nullptr;
    const auto* rect = part->GetComponent<RectTransform>();
    if (rect == nullptr || !EventSystem::Exists()) return nullptr;
    // Something drawn over the control (a pop-up, a card) would take the tap instead.
    const Graphic* hit = EventSystem::Current().Raycast(rect->ScreenRect().Center());
    // A hit on a graphic below the part, such as a button's label, still counts as reaching it.
    if (hit == nullptr || !hit->GetTransform().IsChildOf(part->GetTransform())) return nullptr;
    return rect;
}

}  // namespace dv::app
