#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/ui/Rect.h"

namespace dv {

template <class T>
class FieldTable;

// The root of a screen-space UI. Its children are laid out in canvas units on a portrait
// reference of 1080 x 1920 that is scaled to the screen by "expand" matching: the scale is the
// largest at which the whole reference still fits, so nothing laid out inside the reference
// falls off any screen; the canvas grows along the longer side (a taller phone gets a taller
// canvas, stretched anchors follow it). Canvas space and screen pixels share the bottom-left
// origin, so a canvas point is a screen point divided by the scale.
class Canvas : public Behaviour {
public:
    // Scale from canvas units to screen pixels: 0.5 on a 540 x 960 screen.
    float ScaleFactor() const;
    // The canvas in canvas units: (0, 0) to at least the reference resolution.
    Vector2 Size() const;
    Rect CanvasRect() const { return {0.0f, 0.0f, Size().x, Size().y}; }
    Vector2 ScreenToCanvas(Vector2 screenPoint) const { return screenPoint / ScaleFactor(); }
    Vector2 CanvasToScreen(Vector2 canvasPoint) const { return canvasPoint * ScaleFactor(); }
    Rect CanvasToScreen(const Rect& canvasRect) const;
    // False for a canvas nested under another: it then lays out as an ordinary UI object.
    bool IsRootCanvas() const;
    // Fields scene data may set: referenceResolution, sortingOrder.
    static void Describe(FieldTable<Canvas>& f);

    Vector2 referenceResolution{1080.0f, 1920.0f};
    // Canvases with a higher order are drawn later, above the others, and take presses first.
    int sortingOrder = 0;
};

}  // namespace dv
