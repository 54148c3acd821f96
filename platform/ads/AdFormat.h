#pragma once

#include <string_view>

namespace dv::platform {

// The advert formats both networks serve. The medium rectangle is wrapped but never set up.
enum class AdFormat {
    Interstitial,
    Rewarded,
    Banner,
    AppOpen,
    MRec,
};

// "interstitial", "rewarded", "banner", "appOpen", "mrec": the format's name in settings
// (ads.<network>.<name>.fill).
std::string_view SettingsName(AdFormat format);

}  // namespace dv::platform
