#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/tween/TweenHandle.h"

namespace dv {

class Object;
class TweenBase;

// Owns and advances every tween and sequence, in the Update phase after the behaviours' Update.
// A tween made during a frame first moves in the next one. Ended tweens are freed at the end of
// the pass, so a callback may start, kill or complete any tween, itself included. While the game
// is paused, tweens of held targets (and those with no target) stand where they are.
class TweenManager : public EngineSystem {
public:
    TweenManager();
    ~TweenManager() override;

    // The manager of the running engine, or nullptr when it has none.
    static TweenManager* Current();

    void OnPhase(FramePhase phase) override;

    // Takes TWEEN over; its first move is in the frame after this one.
    TweenHandle Add(std::unique_ptr<TweenBase> tween);
    // The tween HANDLE names, in any state until it is freed; nullptr for a stale handle.
    TweenBase* Find(TweenHandle handle) const;
    // The tween HANDLE names while it plays; nullptr once it ended.
    TweenBase* FindPlaying(TweenHandle handle) const;

    // Ends the tween; with COMPLETE it jumps to its end and calls OnComplete. A tween inside a
    // sequence can be killed but not completed on its own.
    void Kill(TweenHandle handle, bool complete);
    // Kills every tween on TARGET (or on a component of the game object TARGET); returns how
    // many.
    int KillAll(const Object& target);
    bool IsActive(TweenHandle handle) const { return FindPlaying(handle) != nullptr; }
    // Tweens and sequences still playing, those inside sequences included.
    std::size_t ActiveCount() const;

private:
    struct Slot {
        std::uint32_t generation = 1;
        std::unique_ptr<TweenBase> tween;
    };

    void AdvanceAll();
    void FreeEnded();

    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    double lastGameTime = 0.0;
    double lastRealTime = 0.0;
};

}  // namespace dv
