/*
 * Pays out coins for a watched rewarded advert: RewardedAdWatched maps the type to an amount and
 * starts a routine that adds it after a short wait.
 */
#include "game/services/Data_KV.h"

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Wait.h"
#include "game/profile/ClampedInt.h"
#include "game/profile/PrefsManager.h"

namespace QX {

dv::Ref<Data_KV> Data_KV::instance;

namespace {
constexpr float kCreditDelaySeconds = 0.5f;

int CoinsFor(int type) {
    switch (type) {
        case 0:
            return 1000;
        case 1:
            return 100;
        default:
            return 0;
    }
}
}  // namespace

void Data_KV::Start() {
    if (!instance) {
        instance = this;
    } else {
        dv::Object::Destroy(this);
    }
    dv::Engine::Current().Scenes().DontDestroyOnLoad(GetGameObject());
}

void Data_KV::RewardedAdWatched(int type) {
    AdType = type;
    const int coin = CoinsFor(type);
    // Types without a reward start no routine, though AdType was already updated.
    if (coin == 0) return;
    StartRoutine(AfunctionName(coin, 0));
}

dv::Routine Data_KV::AfunctionName(int coin, int cashNumber) {
    (void)cashNumber;
    co_await dv::WaitForSecondsRealtime(kCreditDelaySeconds);
    // Reads the balance after the wait, so coins earned or spent meanwhile are kept. The 64-bit
    // sum cannot overflow before ClampedInt receives it.
    PrefsManager::SetCoinsValue(ClampedInt(std::int64_t{PrefsManager::GetCoinsValue()} + coin));
}

}  // namespace QX
