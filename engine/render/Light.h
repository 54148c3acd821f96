#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/MathTypes.h"

namespace dv {

template <class T>
class FieldTable;

// The sun: a directional light shining along its object's forward axis. The renderer uses the
// first active one it finds.
class Light : public Behaviour {
public:
    // World direction the light travels (unit length), from the transform.
    Vector3 Direction() const;
    // Colour times intensity, what the shader multiplies surfaces by.
    Color Radiance() const;

    // Fields scene data may set: color, intensity.
    static void Describe(FieldTable<Light>& f);

    Color color = Color::White();
    // 1 is full strength; 0.5..1.5 for a desert noon.
    float intensity = 1.0f;
};

}  // namespace dv
