#pragma once

#include "engine/core/Signal.h"
#include "platform/ads/AdError.h"
#include "platform/ads/AdPaidValue.h"

namespace dv::platform {

// A banner of the mobile ads SDK: created for one unit, size and position, visible once it has
// loaded. Destroying the object takes the banner off the screen.
class MobileBannerView {
public:
    virtual ~MobileBannerView() = default;

    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;

    Signal<> Loaded;
    Signal<const AdError&> LoadFailed;
    Signal<> Impression;
    Signal<> Clicked;
    // The banner's full-screen content opened (a tap) and closed again.
    Signal<> Opened;
    Signal<> Closed;
    Signal<const AdPaidValue&> Paid;
};

}  // namespace dv::platform
