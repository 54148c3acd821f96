/*
 * Turns a displayed model each frame and lets the pointer change its speed. Update first settles
 * whether a press grabbed the model, then reads the drag, then applies the turn. The speed lives
 * on between frames, so the model keeps the last speed a drag gave it.
 */
#include "game/frontend/GunsDisplayUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/sceneio/FieldTable.h"
#include "engine/ui/EventSystem.h"

namespace QX {

namespace {
const dv::Vector3 kWorldUp{0.0f, 1.0f, 0.0f};
}  // namespace

void GunsDisplayUI::Describe(dv::FieldTable<GunsDisplayUI>& f) {
    f.Add("isRotating", &GunsDisplayUI::isRotating);
    f.Add("rotationSpeed", &GunsDisplayUI::rotationSpeed);
    f.Add("initialRotationSpeed", &GunsDisplayUI::initialRotationSpeed);
    f.Add("rotationCenter", &GunsDisplayUI::rotationCenter);
    f.Add("rotationX", &GunsDisplayUI::rotationX);
}

void GunsDisplayUI::Start() {
    // Taken once as the base for later drags; it overwrites a value loaded for this field.
    initialRotationSpeed = rotationSpeed;
    rotationCenter = GetTransform().Position();
}

void GunsDisplayUI::Update() {
    if (dv::Input::GetMouseButtonDown(0) && PressIsOnModel()) {
        draggingModel = true;
        isRotating = false;
    }
    const bool held = dv::Input::GetMouseButton(0);
    // Only letting go ends a drag, so the pointer may leave the model meanwhile.
    if (!held) draggingModel = false;
    if (held) rotationX = dv::Input::HorizontalDrag();
    const float frame = dv::Time::DeltaTime();
    dv::Transform& transform = GetTransform();
    if (draggingModel) {
        // The sign follows the drag: base 30 and a drag of -2 give -60. Holding still gives 0,
        // which stops the spin.
        rotationSpeed = initialRotationSpeed * rotationX;
        transform.Rotate({0.0f, rotationSpeed * frame, 0.0f}, dv::Space::Self);
    }
    // Drags to the left that began off the model leave the speed alone.
    if (rotationX > 0.0f) rotationSpeed = rotationX * initialRotationSpeed;
    transform.RotateAround(transform.Position(), kWorldUp, rotationSpeed * frame);
}

bool GunsDisplayUI::PressIsOnModel() const {
    // A press the UI took never reaches the world.
    if (dv::EventSystem::PointerOverUI(0)) return false;
    const dv::Vector2 pixel = dv::Input::MousePosition();
    const dv::Camera* camera = CameraAt(pixel);
    if (camera == nullptr) return false;
    dv::RaycastHit hit;
    if (!dv::Physics::Raycast(camera->ScreenPointToRay(pixel), hit) || hit.collider == nullptr) {
        return false;
    }
    // The collider may sit on this object or on a part below it.
    const dv::Transform& struck = hit.collider->GetTransform();
    return &struck == &GetTransform() || struck.IsChildOf(GetTransform());
}

dv::Camera* GunsDisplayUI::CameraAt(dv::Vector2 pixel) {
    dv::Camera* top = nullptr;
    // Cameras come lowest depth first: the last one whose viewport holds the pixel drew it.
    for (dv::Camera* camera : dv::Camera::AllActive()) {
        const dv::Vector4 view = camera->PixelRect();
        // A viewport is x, y, width, height; its edges count as inside.
        if (pixel.x >= view.x && pixel.x <= view.x + view.z && pixel.y >= view.y &&
            pixel.y <= view.y + view.w) {
            top = camera;
        }
    }
    return top;
}

}  // namespace QX
