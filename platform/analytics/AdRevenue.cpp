/*
 * Fills one advert revenue record; the constructor and the setters copy the viewed text into owned
 * strings, so callers' buffers may end afterwards.
 */
#include "platform/analytics/AdRevenue.h"

namespace dv::platform {

AdRevenue::AdRevenue(std::string_view revenueSource) : source(revenueSource) {}

void AdRevenue::SetRevenue(double revenueAmount, std::string_view revenueCurrency) {
    amount = revenueAmount;
    currency = revenueCurrency;
}

void AdRevenue::SetAdRevenueNetwork(std::string_view adNetwork) {
    network = adNetwork;
}

void AdRevenue::SetAdRevenueUnit(std::string_view adUnit) {
    unit = adUnit;
}

}  // namespace dv::platform
