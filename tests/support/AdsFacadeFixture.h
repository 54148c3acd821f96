#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/services/AdMob.h"
#include "game/services/AdsManager.h"
#include "platform/ads/LocalMediationSdk.h"
#include "platform/ads/LocalMobileAdsSdk.h"
#include "platform/toast/LocalToast.h"
#include "tests/support/GameServicesFixture.h"
#include "tests/support/ScopedSettings.h"

namespace QX {
class Controller;
}  // namespace QX

namespace dv::test {

// The two advert facades on their boot object over the real local advert networks, with the
// profile and analytics of GameServicesFixture and the real engine loop (1/60 s frames).
class AdsFacadeFixture : public GameServicesFixture {
protected:
    static constexpr int kFramesPerSecond = 60;
    // Unit names the quick settings give (the facades read them from there).
    static constexpr const char* kInterstitialUnit = "inter-unit";
    static constexpr const char* kRewardedUnit = "rewarded-unit";
    static constexpr const char* kAppOpenUnit = "appopen-unit";
    static constexpr const char* kBannerUnit = "banner-unit";

    ~AdsFacadeFixture() override;

    // Both local networks with quick adverts, PATCH (an "ads" settings object) over them: loads
    // answer in the next frame, full-screen adverts play 2 s and may be closed after 0.5 s.
    void UseNetworks(const nlohmann::json& patch = nlohmann::json::object());
    // The boot object "Ads" with Controller, AnalyticsManager, AdMob and AdsManager (its adMob
    // set to that AdMob); runs one frame, so that both have started.
    void SpawnFacades();
    void RunSeconds(double seconds);
    // Runs frames until DONE, at most LIMIT seconds of game time; DONE's last answer.
    bool RunUntil(const std::function<bool()>& done, double limitSeconds = 20.0);
    // Runs until both SDKs have answered their start-up and the first loads came back.
    void RunStartUp();
    // Either network's full-screen advert, while one shows.
    bool FullScreenShowing() const;
    // Presses the close button of the advert showing (or opening) once it is up; false when
    // none showed within a second.
    bool CloseFullScreen();

    std::optional<ScopedSettings> settings;
    std::unique_ptr<platform::LocalMediationSdk> mediation;
    std::unique_ptr<platform::LocalMobileAdsSdk> mobile;
    std::unique_ptr<platform::LocalToast> toast;
    QX::Controller* controller = nullptr;
    QX::AdMob* admob = nullptr;
    QX::AdsManager* ads = nullptr;
};

}  // namespace dv::test
