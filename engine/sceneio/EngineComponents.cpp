#include "engine/sceneio/EngineComponents.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/sceneio/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace dv {

namespace {
// Graphic and Selectable are only bases: data names the widgets themselves.
void RegisterUi(ComponentRegistry& registry) {
    registry.Register<Canvas>("Canvas");
    registry.Register<RectTransform>("RectTransform");
    registry.Register<Image>("Image");
    registry.Register<Text>("Text");
    registry.Register<Button>("Button");
    registry.Register<Toggle>("Toggle");
    registry.Register<Slider>("Slider");
    registry.Register<ScrollRect>("ScrollRect");
}
}  // namespace

void RegisterEngineComponents(ComponentRegistry& registry) {
    // Every object has its Transform; its pose comes from the object's own keys.
    registry.RegisterReferenceOnly<Transform>("Transform");
    RegisterUi(registry);
    RegisterAnimationComponents(registry);
    RegisterRenderComponents(registry);
    RegisterPhysicsComponents(registry);
    RegisterAudioComponents(registry);
}

}  // namespace dv
