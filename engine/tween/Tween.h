#pragma once

#include <functional>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/MathTypes.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"

namespace dv {

class Graphic;
class Material;
class Object;
class Transform;

// The game's way to tween: delayed calls, movement, rotation, scale, colours and fades, run by
// the engine's TweenManager. Every tween eases with OutQuad unless told otherwise, reads its start
// value when it starts (after its delay) and ends quietly when its target is destroyed. Without a
// TweenManager each call logs an error and returns an invalid handle.
class Tween {
public:
    Tween() = delete;

    // Calls CALLBACK after SECONDS of game time (0.1..2 s typically), or of real time with
    // REALTIME, which goes on while the time scale is 0. CALLBACK runs before any OnComplete;
    // SetTarget ties it to the object whose code it calls.
    static TweenHandle DelayedCall(float seconds, std::function<void()> callback,
                                   bool realTime = false);

    // Moves TRANSFORM to the world position TO (metres) over DURATION seconds.
    static TweenHandle Move(Transform& transform, const Vector3& to, float duration);
    // Moves TRANSFORM to the position TO relative to its parent.
    static TweenHandle LocalMove(Transform& transform, const Vector3& to, float duration);
    // Scales TRANSFORM to the local scale TO (1 is its own size).
    static TweenHandle Scale(Transform& transform, const Vector3& to, float duration);
    // Turns TRANSFORM to the local Euler angles EULERDEGREES along the shortest arc.
    static TweenHandle LocalRotate(Transform& transform, const Vector3& eulerDegrees,
                                   float duration);

    // Tints MATERIAL's base colour to TO. OWNER, when given, is the object that KillAll finds
    // it by and whose destruction ends it.
    static TweenHandle MaterialColor(std::shared_ptr<Material> material, const Color& to,
                                     float duration, Object* owner = nullptr);
    // Tints GRAPHIC to TO, alpha included.
    static TweenHandle GraphicColor(Graphic& graphic, const Color& to, float duration);
    // Fades GRAPHIC's alpha to ALPHA (0 transparent, 1 opaque).
    static TweenHandle Fade(Graphic& graphic, float alpha, float duration);
    // Eases any float from GET's value to TO through SET. TARGET (may be nullptr) is what
    // KillAll finds it by and whose destruction ends it.
    static TweenHandle Float(Object* target, std::function<float()> get,
                             std::function<void(float)> set, float to, float duration);

    // An empty sequence to Append / Join / AppendInterval / AppendCallback to in this frame.
    static SequenceHandle NewSequence();

    // Ends the tween or sequence; with COMPLETE it jumps to its end and calls OnComplete.
    static void Kill(TweenHandle handle, bool complete = false);
    // Kills every tween on TARGET, or on the components of the game object TARGET; returns
    // how many.
    static int KillAll(const Object& target);
    // True while the tween waits out its delay or runs.
    static bool IsActive(TweenHandle handle);
    // Same as Kill(handle, true).
    static void Complete(TweenHandle handle);
};

}  // namespace dv
