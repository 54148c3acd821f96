#pragma once

#include "game/services/RewardedAdFacade.h"
#include "game/services/RewardedAdOutcome.h"

namespace QX {

// Rewarded videos on a machine without an advert network: every request "plays" at once and
// reports OUTCOME in the next frame, as a network's callback re-posted to the main loop would.
class LocalRewardedAds : public RewardedAdFacade {
public:
    explicit LocalRewardedAds(RewardedAdOutcome initial = RewardedAdOutcome::Rewarded)
        : outcome(initial) {}

    void ShowRewardedAd() override;

    void SetOutcome(RewardedAdOutcome value) { outcome = value; }
    // Requests received so far.
    int RequestCount() const { return requests; }

private:
    RewardedAdOutcome outcome;
    int requests = 0;
};

}  // namespace QX
