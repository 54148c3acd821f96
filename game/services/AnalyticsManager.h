#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "platform/ads/AdPaidValue.h"
#include "platform/ads/MediationAdInfo.h"

namespace QX {

// The one place the game reports to analytics: each event goes to the analytics service
// (the FB_ operations, only once firebasecall has brought it up) and to the game analytics SDK
// (the GA_ operations, always). The event names are what the dashboards group by.
class AnalyticsManager : public dv::Behaviour {
public:
    // The last AnalyticsManager to wake; it removes the one before.
    static dv::Ref<AnalyticsManager> instance;

    // Progression KIND (1 start, 2 complete, 3 fail, 4 tie, 5 retry) of level number LEVELNUMBER
    // (the shown one, 1 on a fresh profile): "QX_LVL_Start" + "7". Any other kind goes out with
    // an empty stem ("7") and itself as the SDK's status.
    void ProgressionEvent(int kind, int levelNumber);
    // "ADS_REWARDED_" + placement.
    void VideoEvent(std::string_view placement);
    // "ADS_INTER_" + placement.
    void InterstitialEvent(std::string_view placement);
    // "QX_SCREEN_" + placement.
    void CustomScreenEvent(std::string_view placement);
    // "QX_BTN_" + placement.
    void CustomBtnEvent(std::string_view placement);
    // "QX_Other_" + placement.
    void CustomOtherEvent(std::string_view placement);

    void FB_ProgressionEvent(std::string_view msg, int levelNumber);
    void GA_ProgressionEvent(int kind, std::string_view msg, int levelNumber);
    void FB_VideoEvent(std::string_view placement);
    void GA_VideoEvent(std::string_view placement);
    void FB_InterstitialEvent(std::string_view placement);
    void GA_InterstitialEvent(std::string_view placement);
    void FB_CustomScreenEvent(std::string_view placement);
    void GA_CustomScreenEvent(std::string_view placement);
    void FB_CustomBtnEvent(std::string_view placement);
    void GA_CustomBtnEvent(std::string_view placement);
    void FB_CustomOtherEvent(std::string_view placement);
    void GA_CustomOtherEvent(std::string_view placement);

    // A mediation advert's revenue (US dollars): to the attribution SDK, then "ad_impression"
    // and "paid_ad_impression" with six parameters. ADUNITID is not used.
    void Revenue_ReportMax(std::string_view adUnitId,
                           const dv::platform::MediationAdInfo& impressionData);
    // A mobile-ads advert's paid value (millionths, 250000 is 0.25) of ADTYPE ("Banner"):
    // "ad_impression" and "paid_ad_impression" with five parameters, then the attribution SDK.
    void Revenue_ReportAdmob(const dv::platform::AdPaidValue& admobAd, std::string_view adType);

    // The event stem of progression KIND: "QX_LVL_Start" .. "QX_LVL_Retry"; empty for others.
    static std::string_view ProgressionStem(int kind);

protected:
    void Awake() override;

private:
    // Sends NAME to the analytics service when it is up; false when the event was dropped.
    static bool SendToAnalyticsService(std::string_view name);
    static void SendDesignEvent(std::string_view name);
    static void FB_Event(std::string_view prefix, std::string_view placement);
    static void GA_Event(std::string_view prefix, std::string_view placement);
};

}  // namespace QX
