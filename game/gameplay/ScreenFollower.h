#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace dv {
template <class T>
class FieldTable;
class RectTransform;
}  // namespace dv

namespace QX {

// Keeps a UI box, a direct child of a full-screen canvas, at the screen point of a world
// object seen through the main camera, so a hint stays on the enemy it is about as that enemy
// walks. The box's pivot lands on the point; the whole box stays on the canvas, and where
// that pushes it off the point, its pointer slides along it to stay over the point.
class ScreenFollower : public dv::Behaviour {
public:
    dv::Ref<dv::Transform> target;
    // Added to the target's position before it is seen, in metres: (0, 2.1, 0) is over a
    // soldier's head.
    dv::Vector3 worldOffset{0.0f};
    // A child of the box anchored at its pivot (an arrow under a hint), or none.
    dv::Ref<dv::RectTransform> pointer;

    static void Describe(dv::FieldTable<ScreenFollower>& f);

    // Moves the box to the target's screen point now; false when there is no target, no camera
    // or the point lies behind the camera (the box then stays where it was).
    bool Follow();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    // Slides the pointer sideways by what the box was pushed, as far as the box reaches.
    void SlidePointer(float pushed);

    dv::Ref<dv::RectTransform> box;
};

}  // namespace QX
