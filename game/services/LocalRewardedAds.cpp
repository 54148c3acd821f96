/*
 * Simulates rewarded videos by counting requests and posting the result to the main-thread queue.
 */
#include "game/services/LocalRewardedAds.h"

#include <spdlog/spdlog.h>

#include "engine/core/MainThreadQueue.h"
#include "game/profile/Controller.h"

namespace QX {

void LocalRewardedAds::ShowRewardedAd() {
    ++requests;
    if (outcome == RewardedAdOutcome::Unavailable) {
        spdlog::info("No rewarded video is ready");
        return;
    }
    const bool rewarded = outcome == RewardedAdOutcome::Rewarded;
    // The result is captured by value, so a later SetOutcome does not change it; the Controller is
    // looked up when the post runs.
    dv::MainThreadQueue::Post([rewarded] {
        if (Controller::Instance) Controller::Instance->ActionVideo(rewarded);
    });
}

}  // namespace QX
