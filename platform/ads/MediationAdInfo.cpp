/*
 * Builds the one-line text of an advert record; fmt prints the revenue in its shortest round-trip
 * form.
 */
#include "platform/ads/MediationAdInfo.h"

#include <fmt/format.h>

namespace dv::platform {

std::string MediationAdInfo::ToString() const {
    return fmt::format(
        "[MediationAdInfo adUnitIdentifier: {}, adFormat: {}, networkName: {}, "
        "revenue: {}]",
        adUnitIdentifier, adFormat, networkName, revenue);
}

}  // namespace dv::platform
