#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace dv {

template <class T>
class FieldTable;

// A UI element that is drawn with a colour: the base of Image and Text.
class Graphic : public Behaviour {
public:
    Color GetColor() const { return color; }
    void SetColor(const Color& value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    // Whether a press on it is caught by the UI (and does not reach the world).
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }
    // Fields scene data may set: color, raycastTarget.
    static void Describe(FieldTable<Graphic>& f);

    // Plain fields under their data names, so scene data can set them directly.
    Color color = Color::White();
    bool raycastTarget = true;
};

}  // namespace dv
