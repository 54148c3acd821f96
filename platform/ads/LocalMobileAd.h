#pragma once

#include <memory>

#include "platform/ads/AdFormat.h"
#include "platform/ads/MobileAd.h"

namespace dv::platform {

class LocalAdNetwork;

// A loaded full-screen advert of the local mobile network. It can be shown once; a rewarded
// kind calls its reward callback only when played to its end. Destroy silences it: nothing
// more is raised, even by an advert still on the screen.
class LocalMobileAd : public MobileAd, public std::enable_shared_from_this<LocalMobileAd> {
public:
    // An advert of FORMAT served by NETWORK; REWARDED for the rewarded kinds.
    LocalMobileAd(std::weak_ptr<LocalAdNetwork> network, AdFormat format, bool rewarded);

    bool CanShow() const override { return !shown && !destroyed; }
    void Show(std::function<void(const AdReward&)> onReward = nullptr) override;
    void Destroy() override { destroyed = true; }

    AdFormat Format() const { return format; }
    bool IsDestroyed() const { return destroyed; }

private:
    // Raises EVENT in a later frame unless the advert was destroyed by then.
    void Raise(std::function<void(LocalMobileAd&)> event);
    void Play(LocalAdNetwork& network, std::function<void(const AdReward&)> onReward);

    std::weak_ptr<LocalAdNetwork> network;
    AdFormat format;
    bool rewarded;
    bool shown = false;
    bool destroyed = false;
};

}  // namespace dv::platform
