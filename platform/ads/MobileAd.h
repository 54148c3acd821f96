#pragma once

#include <functional>

#include "engine/core/Signal.h"
#include "platform/ads/AdError.h"
#include "platform/ads/AdPaidValue.h"
#include "platform/ads/AdReward.h"

namespace dv::platform {

// One loaded full-screen advert of the mobile ads SDK (interstitial, rewarded, rewarded
// interstitial or app-open). The game holds it until it is shown or replaced; every event
// arrives on the main thread.
class MobileAd {
public:
    virtual ~MobileAd() = default;

    // True while it is loaded, not yet shown and not destroyed.
    virtual bool CanShow() const = 0;
    // Shows it; a rewarded kind calls ONREWARD when the user has earned the reward.
    virtual void Show(std::function<void(const AdReward&)> onReward = nullptr) = 0;
    // Releases it; it can no longer be shown and raises no more events.
    virtual void Destroy() = 0;

    Signal<> Opened;
    Signal<> Closed;
    Signal<> Impression;
    Signal<> Clicked;
    Signal<const AdError&> ShowFailed;
    Signal<const AdPaidValue&> Paid;
};

}  // namespace dv::platform
