#pragma once

#include "platform/analytics/EventLog.h"
#include "platform/analytics/GameAnalyticsSdk.h"

namespace dv::platform {

// The game analytics SDK on this machine: events go into the event log (service
// "gameanalytics"). Design events are recorded under their own id; progression events as
// "progression" with "status" (the number given) and "progression01"; ad events as "ad".
class LocalGameAnalyticsSdk : public GameAnalyticsSdk {
public:
    static constexpr std::string_view kServiceName = "gameanalytics";
    static constexpr std::string_view kProgressionRecord = "progression";
    static constexpr std::string_view kAdRecord = "ad";

    // LOG must outlive the SDK.
    explicit LocalGameAnalyticsSdk(EventLog& log);

    void Initialize() override;
    bool IsInitialized() const override { return initialized; }
    void AddProgressionEvent(ProgressionStatus status, std::string_view progression01) override;
    void AddDesignEvent(std::string_view eventId) override;
    void AddDesignEvent(std::string_view eventId, double value) override;
    void AddAdEvent(AdAction action, AdType type, std::string_view adSdkName,
                    std::string_view placement) override;

private:
    EventLog& log;
    bool initialized = false;
};

}  // namespace dv::platform
