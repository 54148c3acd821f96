#pragma once

#include "engine/core/Lifecycle.h"

namespace dv {

class Scene;

// A part of the engine that runs at fixed points of every frame (input, physics, tweens,
// animation, rendering). Systems are owned by the Engine and called in the order they were added.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Called at PHASE of every frame; FixedStep once per fixed step.
    virtual void OnPhase(FramePhase phase) = 0;
    // Called before the objects of SCENE are destroyed by a scene switch.
    virtual void OnSceneUnloading(Scene& scene) { (void)scene; }
};

}  // namespace dv
