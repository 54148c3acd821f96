#include "engine/tween/TweenHandle.h"

#include <algorithm>
#include <utility>

#include "engine/tween/TweenBase.h"
#include "engine/tween/TweenManager.h"

namespace dv {

namespace {
// The tween HANDLE names while it plays; nullptr for a stale handle or without a manager.
TweenBase* Playing(const TweenHandle& handle) {
    TweenManager* manager = TweenManager::Current();
    return manager != nullptr ? manager->FindPlaying(handle) : nullptr;
}
}  // namespace

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (TweenBase* tween = Playing(*this)) tween->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
    if (TweenBase* tween = Playing(*this)) {
        // 0 means once, as 1 does; any negative count is endless.
        tween->loops = count < 0 ? -1 : std::max(1, count);
        tween->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (TweenBase* tween = Playing(*this)) tween->delay = std::max(0.0f, seconds);
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool realTime) {
    if (TweenBase* tween = Playing(*this)) tween->realTime = realTime;
    return *this;
}

TweenHandle& TweenHandle::SetTarget(Object& target) {
    if (TweenBase* tween = Playing(*this)) tween->SetTarget(&target);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (TweenBase* tween = Playing(*this)) tween->onComplete = std::move(callback);
    return *this;
}

}  // namespace dv
