#pragma once

#include <string_view>

#include "platform/analytics/AdAction.h"
#include "platform/analytics/AdType.h"
#include "platform/analytics/ProgressionStatus.h"

namespace dv::platform {

// The game analytics SDK: progression, design and ad events. Main thread.
class GameAnalyticsSdk {
public:
    virtual ~GameAnalyticsSdk() = default;

    // Starts the SDK's session; the ad facade calls it when it wakes.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    // A progression event: STATUS of level PROGRESSION01 ("7").
    virtual void AddProgressionEvent(ProgressionStatus status, std::string_view progression01) = 0;
    // A design event named EVENTID ("QX_BTN_PauseBtn").
    virtual void AddDesignEvent(std::string_view eventId) = 0;
    // A design event with a numeric VALUE.
    virtual void AddDesignEvent(std::string_view eventId, double value) = 0;
    // An ad event: ACTION on an advert of TYPE from network ADSDKNAME at PLACEMENT.
    virtual void AddAdEvent(AdAction action, AdType type, std::string_view adSdkName,
                            std::string_view placement) = 0;
};

}  // namespace dv::platform
