/*
 * Builds up a sequence through its handle. The step calls look the sequence up by that handle and
 * pass the step on; when none is playing, the step is dropped with a warning. The settings go to
 * TweenHandle, which silently ignores a handle that names nothing playing. Both kinds return the
 * same handle, so a chain goes on even after a refused step.
 */
#include "engine/tween/SequenceHandle.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

namespace dv {

namespace {
// The sequence HANDLE names while it plays; nullptr (and a warning) when it names none.
Sequence* PlayingSequence(const SequenceHandle& handle) {
    TweenManager* manager = TweenManager::Current();
    // The cast gives nullptr for a missing tween and also for a handle to a plain tween, so the
    // one test below covers every case.
    auto* sequence =
        manager != nullptr ? dynamic_cast<Sequence*>(manager->FindPlaying(handle)) : nullptr;
    if (sequence == nullptr) spdlog::warn("Sequence: the handle names no playing sequence");
    return sequence;
}
}  // namespace

SequenceHandle& SequenceHandle::Append(TweenHandle tween) {
    if (Sequence* sequence = PlayingSequence(*this)) sequence->Append(tween);
    return *this;
}

SequenceHandle& SequenceHandle::Join(TweenHandle tween) {
    if (Sequence* sequence = PlayingSequence(*this)) sequence->Join(tween);
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    if (Sequence* sequence = PlayingSequence(*this)) sequence->AppendInterval(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> callback) {
    if (Sequence* sequence = PlayingSequence(*this)) sequence->AppendCallback(std::move(callback));
    return *this;
}

SequenceHandle& SequenceHandle::SetLoops(int count, LoopType type) {
    // The base setter returns a TweenHandle&, so its result is dropped; returning it would end the
    // chain for Append and the other step calls.
    TweenHandle::SetLoops(count, type);
    return *this;
}

SequenceHandle& SequenceHandle::SetDelay(float seconds) {
    TweenHandle::SetDelay(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::SetUpdate(bool realTime) {
    TweenHandle::SetUpdate(realTime);
    return *this;
}

SequenceHandle& SequenceHandle::SetTarget(Object& target) {
    TweenHandle::SetTarget(target);
    return *this;
}

SequenceHandle& SequenceHandle::OnComplete(std::function<void()> callback) {
    TweenHandle::OnComplete(std::move(callback));
    return *this;
}

}  // namespace dv
