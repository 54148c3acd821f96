#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"

namespace dv {
class Camera;
template <class T>
class FieldTable;
}  // namespace dv

namespace QX {

// A weapon on show, spinning about the world's vertical at rotationSpeed degrees per second. A
// drag to the right spins it faster (rotationX pixels times the starting speed); a drag that
// began on the model itself (its colliders) turns it either way with the drag.
class GunsDisplayUI : public dv::Behaviour {
public:
    bool isRotating = true;  // cleared when the model is pressed
    float rotationSpeed = 30.0f;
    float initialRotationSpeed = 0.0f;
    dv::Vector3 rotationCenter{0.0f};
    float rotationX = 0.0f;  // the last sideways drag, pixels

    static void Describe(dv::FieldTable<GunsDisplayUI>& f);

protected:
    void Start() override;
    void Update() override;

private:
    // Whether the press of pointer 0 this frame landed on this object's colliders, seen through
    // the camera that draws that pixel.
    bool PressIsOnModel() const;
    static dv::Camera* CameraAt(dv::Vector2 pixel);

    bool draggingModel = false;
};

}  // namespace QX
