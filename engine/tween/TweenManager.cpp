/*
 * Keeps tweens in reusable slots and moves them once per Update phase. Handles carry a slot index
 * and a generation, which must match before a tween is returned. Ending a tween merely changes its
 * state; its memory is released by FreeEnded after the whole pass, so pointers in use during
 * AdvanceAll stay valid.
 */
#include "engine/tween/TweenManager.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenBase.h"

namespace dv {

TweenManager::TweenManager() {
    if (!Engine::Exists()) return;
    const Time& time = Engine::Current().GetTime();
    // Starting from the present clocks keeps the time before the manager existed out of the first
    // delta.
    lastGameTime = time.PreciseGameTime();
    lastRealTime = time.PreciseUnscaledTime();
}

// Defined here because the header only declares TweenBase, and destroying the slots needs the
// complete type.
TweenManager::~TweenManager() = default;

TweenManager* TweenManager::Current() {
    if (!Engine::Exists()) return nullptr;
    return Engine::Current().GetSystem<TweenManager>();
}

void TweenManager::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Update) return;
    AdvanceAll();
    FreeEnded();
}

void TweenManager::AdvanceAll() {
    const Time& time = Engine::Current().GetTime();
    // Deltas of the engine's double clocks, not the float frame times, so that sixty frames of
    // 1/60 s add up to one second.
    const double gameDelta = time.PreciseGameTime() - lastGameTime;
    const double realDelta = time.PreciseUnscaledTime() - lastRealTime;
    // The clocks move on even when tweens are held or skipped, so a resumed tween does not jump
    // over the time it stood still.
    lastGameTime = time.PreciseGameTime();
    lastRealTime = time.PreciseUnscaledTime();
    // Tweens added by callbacks land past COUNT, and are new this frame anyway. Slots may move
    // when one is added, the tweens themselves do not.
    const std::size_t count = slots.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenBase* tween = slots[i].tween.get();
        if (tween == nullptr || tween->IsOwned() || !tween->IsPlaying()) continue;
        // A tween added by a callback can also reuse a free slot further on in this loop; the
        // frame test skips it there.
        if (tween->CreatedFrame() >= time.Frame() || tween->IsHeldByPause()) continue;
        tween->Advance(tween->realTime ? realDelta : gameDelta);
    }
}

void TweenManager::FreeEnded() {
    for (std::uint32_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[i];
        if (slot.tween == nullptr || slot.tween->IsPlaying()) continue;
        // Moved out first: its destructor may release captures that touch the manager.
        std::unique_ptr<TweenBase> ended = std::move(slot.tween);
        // Raising the generation makes old handles stale: after slot 3 goes from generation 1 to
        // 2, handle {3, 1} finds nothing. Zero means no tween, so a wrap goes to 1.
        if (++slot.generation == 0) slot.generation = 1;
        freeSlots.push_back(i);
        // The slot is already empty and listed as free, so a destructor that adds a tween may take
        // it. SLOT must not be used after this, as such an add can move the vector.
        ended.reset();
    }
}

TweenHandle TweenManager::Add(std::unique_ptr<TweenBase> tween) {
    std::uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].tween = std::move(tween);
    return {index, slots[index].generation};
}

TweenBase* TweenManager::Find(TweenHandle handle) const {
    if (!handle.IsValid() || handle.index >= slots.size()) return nullptr;
    const Slot& slot = slots[handle.index];
    return slot.generation == handle.generation ? slot.tween.get() : nullptr;
}

TweenBase* TweenManager::FindPlaying(TweenHandle handle) const {
    TweenBase* tween = Find(handle);
    return tween != nullptr && tween->IsPlaying() ? tween : nullptr;
}

void TweenManager::Kill(TweenHandle handle, bool complete) {
    TweenBase* tween = FindPlaying(handle);
    if (tween == nullptr) return;
    // Completing a child alone would put it out of step with the timeline that drives it. A plain
    // kill is let through.
    if (tween->IsOwned() && complete) {
        spdlog::warn("Tween: a tween inside a sequence completes with its sequence");
        return;
    }
    tween->Stop(complete);
}

int TweenManager::KillAll(const Object& target) {
    int killed = 0;
    for (const Slot& slot : slots) {
        TweenBase* tween = slot.tween.get();
        if (tween == nullptr || !tween->IsPlaying() || !tween->Targets(target)) continue;
        // Stopping without completion runs no OnComplete, so no callback can add a slot and move
        // the vector under this loop. Owned tweens are stopped too.
        tween->Stop(false);
        ++killed;
    }
    return killed;
}

std::size_t TweenManager::ActiveCount() const {
    std::size_t count = 0;
    for (const Slot& slot : slots) count += slot.tween != nullptr && slot.tween->IsPlaying();
    return count;
}

}  // namespace dv
