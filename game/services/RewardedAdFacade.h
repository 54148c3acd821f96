#pragma once

namespace QX {

// What the game asks of the advert layer for a rewarded video. The facade shows a video when
// one is ready and reports the reward through Controller::ActionVideo on the main thread; when
// none can be shown it reports nothing.
class RewardedAdFacade {
public:
    virtual ~RewardedAdFacade() = default;

    // Shows a rewarded video if one is ready; returns at once.
    virtual void ShowRewardedAd() = 0;
};

}  // namespace QX
