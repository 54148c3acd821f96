#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace dv {

class Object;

// Names one tween or sequence by slot and generation. Stays safe to use after the tween ended:
// the settings below then do nothing. Settings are meant for the frame the tween was made in.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(std::uint32_t slot, std::uint32_t slotGeneration)
        : index(slot), generation(slotGeneration) {}

    // False for a handle that never named a tween (a refused call returns one).
    bool IsValid() const { return generation != 0; }
    bool operator==(const TweenHandle&) const = default;

    // The curve of a tween's progress; OutQuad unless set. A sequence runs linearly.
    TweenHandle& SetEase(Ease ease);
    // COUNT loops in all (1 plays once, -1 endless); Yoyo plays every second loop backwards.
    TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
    // SECONDS to wait before starting; the start value is read when the wait is over.
    TweenHandle& SetDelay(float seconds);
    // With REALTIME the tween runs in unscaled time and so goes on while the time scale is 0.
    TweenHandle& SetUpdate(bool realTime);
    // Ties the tween to TARGET: KillAll(TARGET) finds it, and it ends quietly, callbacks
    // unmade, once TARGET is destroyed. For delayed calls and sequences that touch an object.
    TweenHandle& SetTarget(Object& target);
    // CALLBACK runs once when the tween completes (never for endless loops or a plain kill).
    TweenHandle& OnComplete(std::function<void()> callback);

    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0: no tween
};

}  // namespace dv
