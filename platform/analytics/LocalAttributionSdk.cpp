/*
 * Writes attribution events and ad revenue as event log records under one service name.
 */
#include "platform/analytics/LocalAttributionSdk.h"

namespace dv::platform {

LocalAttributionSdk::LocalAttributionSdk(EventLog& eventLog) : log(eventLog) {}

void LocalAttributionSdk::TrackEvent(std::string_view eventToken,
                                     const EventParameters& parameters) {
    log.Append(kServiceName, eventToken, parameters);
}

void LocalAttributionSdk::TrackAdRevenue(const AdRevenue& revenue) {
    EventParameters parameters{{"source", revenue.Source()},
                               {"revenue", revenue.Amount()},
                               {"currency", revenue.Currency()}};
    // An empty network or unit is left out instead of being stored as empty text, so a record
    // holds three to five parameters, starting with source, revenue and currency.
    if (!revenue.Network().empty()) parameters.push_back({"network", revenue.Network()});
    if (!revenue.Unit().empty()) parameters.push_back({"ad_unit", revenue.Unit()});
    log.Append(kServiceName, kAdRevenueRecord, parameters);
}

}  // namespace dv::platform
