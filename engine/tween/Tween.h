#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"

namespace dv {

class Transform;

// Anything tinted through GetColor / SetColor: a Material, a Graphic (Image, Text).
template <class T>
concept ColorTarget = requires(T& target, const Color& color) {
    { target.GetColor() } -> std::convertible_to<Color>;
    target.SetColor(color);
};

// An object faded through Alpha / SetAlpha (0 transparent, 1 opaque): a Graphic.
template <class T>
concept AlphaTarget = std::derived_from<T, Object> && requires(T& target, float alpha) {
    { target.Alpha() } -> std::convertible_to<float>;
    target.SetAlpha(alpha);
};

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
    template <ColorTarget M>
    static TweenHandle MaterialColor(std::shared_ptr<M> material, const Color& to, float duration,
                                     Object* owner = nullptr) {
        if (material == nullptr) return Refuse("MaterialColor", "no material given");
        return StartColor(
            "MaterialColor", owner, [material] { return material->GetColor(); },
            [material](const Color& c) { material->SetColor(c); }, to, duration);
    }
    // Tints GRAPHIC to TO, alpha included.
    template <class G>
    requires ColorTarget<G> && std::derived_from<G, Object>
    static TweenHandle GraphicColor(G& graphic, const Color& to, float duration) {
        G* g = &graphic;
        return StartColor(
            "GraphicColor", g, [g] { return g->GetColor(); },
            [g](const Color& c) { g->SetColor(c); }, to, duration);
    }
    // Fades GRAPHIC's alpha to ALPHA (0 transparent, 1 opaque).
    template <AlphaTarget G>
    static TweenHandle Fade(G& graphic, float alpha, float duration) {
        G* g = &graphic;
        return StartFloat(
            "Fade", g, [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha,
            duration);
    }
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

private:
    // CALL names the public call for messages ("Fade").
    static TweenHandle StartColor(const char* call, Object* target, std::function<Color()> get,
                                  std::function<void(const Color&)> set, const Color& to,
                                  float duration);
    static TweenHandle StartFloat(const char* call, Object* target, std::function<float()> get,
                                  std::function<void(float)> set, float to, float duration);
    // Logs "Tween::CALL: WHY" and returns an invalid handle.
    static TweenHandle Refuse(const char* call, const char* why);
};

}  // namespace dv
