/*
 * Turns an advert format into the word its settings keys contain; a value outside the enumerators
 * gets "interstitial" rather than an empty name.
 */
#include "platform/ads/AdFormat.h"

namespace dv::platform {

std::string_view SettingsName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::Banner:
            return "banner";
        case AdFormat::AppOpen:
            return "appOpen";
        case AdFormat::MRec:
            return "mrec";
    }
    return "interstitial";
}

}  // namespace dv::platform
