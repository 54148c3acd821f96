#pragma once

namespace dv {

// A component that corrects poses after every animator of the frame ran and before LateUpdate
// (the ragdoll blender). Register it with AnimationSystem::AddAfterAnimationListener.
class AfterAnimationListener {
public:
    virtual ~AfterAnimationListener() = default;
    virtual void OnAfterAnimation() = 0;
};

}  // namespace dv
