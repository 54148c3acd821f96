#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace QX {

// Turns a watched rewarded advert of a given type into coins in the legacy coin balance
// ("COINSEARNED"), credited half a second of real time later. Lives for the whole run.
class Data_KV : public dv::Behaviour {
public:
    // The first Data_KV to start; later ones remove themselves (their object stays).
    static dv::Ref<Data_KV> instance;
    // Type of the last rewarded advert reported.
    std::int32_t AdType = 0;

    // TYPE 0 credits 1000 coins, type 1 credits 100; any other type only sets AdType.
    void RewardedAdWatched(int type);
    // Waits 0.5 s of real time (paused games too), then adds COIN to the balance. Stops, and
    // credits nothing, when the component goes first. CASHNUMBER is not used.
    dv::Routine AfunctionName(int coin, int cashNumber);

protected:
    void Start() override;
};

}  // namespace QX
