/*
 * Starts tweens and hands them to the engine's TweenManager, which owns them while the caller
 * keeps a handle. Value tweens go through StartValue, which pairs a read of the start value with a
 * write of the blended one. Delayed calls and sequences build their own objects. The calls that
 * end or query tweens look the manager up afresh and quietly do nothing without one.
 */
#include "engine/tween/Tween.h"

#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Rotation.h"
#include "engine/core/Transform.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

namespace dv {

namespace {

// Written as from*(1-k) + to*k so that k = 1 lands exactly on TO and k = 0 on FROM.
float Mix(float from, float to, float k) {
    // From 2 to 10 at k = 0.25 this gives 1.5 + 2.5 = 4.
    return from * (1.0f - k) + to * k;
}
Vector3 Mix(const Vector3& from, const Vector3& to, float k) {
    return from * (1.0f - k) + to * k;
}
Color Mix(const Color& from, const Color& to, float k) {
    return {Mix(from.r, to.r, k), Mix(from.g, to.g, k), Mix(from.b, to.b, k), Mix(from.a, to.a, k)};
}
Quaternion Mix(const Quaternion& from, const Quaternion& to, float k) {
    // The ends bypass slerp, which negates one side to take the shorter arc and could finish on
    // -TO: the same rotation, but not the same four numbers.
    if (k == 0.0f) return from;
    if (k == 1.0f) return to;
    return glm::slerp(from, to, k);
}

// CALL goes into the error message. A non-null result also means that an engine exists, which
// CurrentFrame needs, so callers check the manager before asking for the frame.
TweenManager* Manager(const char* call) {
    TweenManager* manager = TweenManager::Current();
    if (manager == nullptr) spdlog::error("Tween::{}: the engine has no TweenManager", call);
    return manager;
}

std::int64_t CurrentFrame() {
    return Engine::Current().GetTime().Frame();
}

// A tween of one value of type V, read through GET when it starts and written through SET.
template <class V, class Get, class Set>
TweenHandle StartValue(const char* call, Object* target, Get get, Set set, V to, float duration) {
    TweenManager* manager = Manager(call);
    if (manager == nullptr) return {};
    // Shared by both lambdas below: the first stores the start value when the tween starts, the
    // second blends from it at each write. Until that read it holds TO.
    auto from = std::make_shared<V>(to);
    PropertyTween::Track track{[from, get] { *from = get(); },
                               [from, set, to](float k) { set(Mix(*from, to, k)); }};
    return manager->Add(
        std::make_unique<PropertyTween>(target, CurrentFrame(), duration, std::move(track)));
}

}  // namespace

TweenHandle Tween::DelayedCall(float seconds, std::function<void()> callback, bool realTime) {
    TweenManager* manager = Manager("DelayedCall");
    if (manager == nullptr) return {};
    // There is no value to animate, so the track stays empty and SECONDS is the duration. With no
    // target either, nothing but a kill ends the call early unless SetTarget ties it to an object.
    auto tween = std::make_unique<PropertyTween>(nullptr, CurrentFrame(), seconds,
                                                 PropertyTween::Track{}, std::move(callback));
    tween->realTime = realTime;
    return manager->Add(std::move(tween));
}

TweenHandle Tween::Move(Transform& transform, const Vector3& to, float duration) {
    // The lambdas outlive this call and hold a bare pointer, so the transform is also given as the
    // target: its destruction ends the tween.
    Transform* t = &transform;
    return StartValue(
        "Move", t, [t] { return t->Position(); }, [t](const Vector3& v) { t->SetPosition(v); }, to,
        duration);
}

TweenHandle Tween::LocalMove(Transform& transform, const Vector3& to, float duration) {
    Transform* t = &transform;
    return StartValue(
        "LocalMove", t, [t] { return t->LocalPosition(); },
        [t](const Vector3& v) { t->SetLocalPosition(v); }, to, duration);
}

TweenHandle Tween::Scale(Transform& transform, const Vector3& to, float duration) {
    Transform* t = &transform;
    return StartValue(
        "Scale", t, [t] { return t->LocalScale(); }, [t](const Vector3& v) { t->SetLocalScale(v); },
        to, duration);
}

TweenHandle Tween::LocalRotate(Transform& transform, const Vector3& eulerDegrees, float duration) {
    Transform* t = &transform;
    // The angles become a quaternion once, here, and slerp takes the shorter way: from 0 to 350
    // degrees about one axis it turns back by 10.
    return StartValue(
        "LocalRotate", t, [t] { return t->LocalRotation(); },
        [t](const Quaternion& q) { t->SetLocalRotation(q); }, Rotation::Euler(eulerDegrees),
        duration);
}

TweenHandle Tween::Float(Object* target, std::function<float()> get, std::function<void(float)> set,
                         float to, float duration) {
    // Calling an empty std::function throws, so both are checked now rather than when the tween
    // starts in a later frame.
    if (!get || !set) return Refuse("Float", "a getter and a setter are both needed");
    return StartFloat("Float", target, std::move(get), std::move(set), to, duration);
}

// StartValue is local to this file, so the templates in the header reach it through this function
// and StartFloat.
TweenHandle Tween::StartColor(const char* call, Object* target, std::function<Color()> get,
                              std::function<void(const Color&)> set, const Color& to,
                              float duration) {
    return StartValue(call, target, std::move(get), std::move(set), to, duration);
}

TweenHandle Tween::StartFloat(const char* call, Object* target, std::function<float()> get,
                              std::function<void(float)> set, float to, float duration) {
    return StartValue(call, target, std::move(get), std::move(set), to, duration);
}

TweenHandle Tween::Refuse(const char* call, const char* why) {
    spdlog::error("Tween::{}: {}", call, why);
    return {};
}

SequenceHandle Tween::NewSequence() {
    TweenManager* manager = Manager("NewSequence");
    if (manager == nullptr) return {};
    // The sequence sits in a manager slot like any tween. Its creation frame keeps it from
    // advancing in this frame, which leaves time to add the steps.
    return SequenceHandle(manager->Add(std::make_unique<Sequence>(*manager, CurrentFrame())));
}

void Tween::Kill(TweenHandle handle, bool complete) {
    if (TweenManager* manager = TweenManager::Current()) manager->Kill(handle, complete);
}

int Tween::KillAll(const Object& target) {
    TweenManager* manager = TweenManager::Current();
    return manager != nullptr ? manager->KillAll(target) : 0;
}

bool Tween::IsActive(TweenHandle handle) {
    TweenManager* manager = TweenManager::Current();
    return manager != nullptr && manager->IsActive(handle);
}

void Tween::Complete(TweenHandle handle) {
    Kill(handle, true);
}

}  // namespace dv
