/*
 * Holds the one settings object of the process and binds its fields to scene data keys.
 */
#include "engine/render/RenderSettings.h"

#include "engine/sceneio/FieldTable.h"

namespace dv {

// Built with the header's defaults on the first call; later calls return the same object, so
// writing through the reference changes it for other callers.
RenderSettings& RenderSettings::Active() {
    static RenderSettings settings;
    return settings;
}

void RenderSettings::Describe(FieldTable<RenderSettings>& f) {
    f.Add("ambientLight", &RenderSettings::ambientLight);
    f.Add("fog", &RenderSettings::fog);
    f.Add("fogColor", &RenderSettings::fogColor);
    f.Add("fogStartDistance", &RenderSettings::fogStartDistance);
    f.Add("fogEndDistance", &RenderSettings::fogEndDistance);
    f.Add("skybox", &RenderSettings::skybox);
}

}  // namespace dv
