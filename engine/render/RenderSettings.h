#pragma once

#include "engine/core/Color.h"
#include "engine/render/Skybox.h"

namespace dv {

template <class T>
class FieldTable;

// The look of the whole scene: ambient light, linear fog and the sky. One set is active for the
// process; a level swaps its sky or fog at run time by assigning to Active().
struct RenderSettings {
    Color ambientLight{0.35f, 0.35f, 0.40f, 1.0f};
    bool fog = false;
    Color fogColor{0.85f, 0.75f, 0.60f, 1.0f};
    // Distances from the camera in metres: no fog before start, only fog after end.
    float fogStartDistance = 20.0f;
    float fogEndDistance = 120.0f;
    Skybox skybox;

    // The settings the renderers read this frame.
    static RenderSettings& Active();
    // Puts the defaults above back (tests, scene switches).
    static void ResetActive() { Active() = RenderSettings{}; }

    // Fields scene data may set: ambientLight, fog, fogColor, fogStartDistance, fogEndDistance,
    // skybox.
    static void Describe(FieldTable<RenderSettings>& f);
};

}  // namespace dv
