/*
 * Formats an advert's unit, format, network and revenue as one bracketed line of text.
 */
#include "game/services/MediationAdInfo.h"

#include <fmt/format.h>

namespace QX {

std::string MediationAdInfo::ToString() const {
    return fmt::format(
        "[MediationAdInfo adUnitIdentifier: {}, adFormat: {}, networkName: {}, "
        "revenue: {}]",
        adUnitIdentifier, adFormat, networkName, revenue);
}

}  // namespace QX
