/*
 * Runs the two advert facades over local networks whose timings come from JSON settings, driving
 * them frame by frame. UseNetworks comes first, since the start-up and full-screen helpers
 * dereference the networks it makes; SpawnFacades then creates the components, and RunStartUp
 * waits for both networks. The waiting helpers count frames, so their limits are game time and not
 * wall-clock time.
 */
#include "tests/support/AdsFacadeFixture.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/profile/Controller.h"
#include "game/services/AnalyticsManager.h"

namespace dv::test {

namespace {

nlohmann::json QuickNetwork() {
    nlohmann::json network = nlohmann::json::object();
    for (const char* format : {"interstitial", "rewarded", "appOpen", "banner", "mrec"}) {
        network[format] = {
            {"loadSeconds", 0.0}, {"lengthSeconds", 2.0}, {"closableAfterSeconds", 0.5}};
    }
    return network;
}

}  // namespace

AdsFacadeFixture::~AdsFacadeFixture() {
    // The facades' objects go with the engine, after the networks: they must not reach them.
    services.mediation = nullptr;
    services.mobileAds = nullptr;
    services.toast = nullptr;
}

void AdsFacadeFixture::UseNetworks(const nlohmann::json& patch) {
    nlohmann::json adSettings = {{"mediation", QuickNetwork()}, {"mobile", QuickNetwork()}};
    adSettings["mediation"]["units"] = {{"interstitial", kInterstitialUnit},
                                        {"rewarded", kRewardedUnit},
                                        {"appOpen", kAppOpenUnit},
                                        {"banner", kBannerUnit}};
    // A merge patch changes just the keys it names, and a null removes one: {"mobile": {"banner":
    // null}} drops that format and keeps the other settings.
    adSettings.merge_patch(patch);
    settings.emplace(nlohmann::json{{"ads", adSettings}});
    mediation = std::make_unique<platform::LocalMediationSdk>();
    mobile = std::make_unique<platform::LocalMobileAdsSdk>();
    toast = std::make_unique<platform::LocalToast>();
    // The base constructor has already entered its own networks and toast in services; these
    // replace them.
    services.mediation = mediation.get();
    services.mobileAds = mobile.get();
    services.toast = toast.get();
}

void AdsFacadeFixture::SpawnFacades() {
    GameObject* boot = GameObject::Create("Ads");
    // As the boot scene's service objects: their timers run on through a pause or an advert.
    boot->SetPauseMode(PauseMode::Always);
    controller = boot->AddComponent<QX::Controller>();
    boot->AddComponent<QX::AnalyticsManager>();
    admob = boot->AddComponent<QX::AdMob>();
    ads = boot->AddComponent<QX::AdsManager>();
    ads->adMob = admob;
    engine.Tick();
}

void AdsFacadeFixture::RunSeconds(double seconds) {
    // Rounded to the nearest frame, so 0.1 s is 6 frames even if the product is not exact.
    engine.RunFrames(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

bool AdsFacadeFixture::RunUntil(const std::function<bool()>& done, double limitSeconds) {
    const int limit = static_cast<int>(std::lround(limitSeconds * kFramesPerSecond));
    // DONE is asked before each frame, so a condition that already holds costs none. It is asked
    // again for the return value, so it must bear being called after it has answered true.
    for (int frame = 0; frame < limit && !done(); ++frame) engine.Tick();
    return done();
}

void AdsFacadeFixture::RunStartUp() {
    ASSERT_TRUE(RunUntil([this] { return mediation->IsInitialized() && mobile->IsInitialized(); }));
    RunSeconds(0.1);
}

bool AdsFacadeFixture::FullScreenShowing() const {
    return mediation->IsFullScreenShowing() || mobile->IsFullScreenShowing();
}

bool AdsFacadeFixture::CloseFullScreen() {
    if (!RunUntil([this] { return FullScreenShowing(); }, 1.0)) return false;
    bool pressed = false;
    RunUntil([this, &pressed] {
        // Once a press succeeds, the flag stops further ones: RunUntil asks again after its loop,
        // and that call must not press a second time. Until the advert becomes closable, a press
        // is tried every frame.
        pressed = pressed || mediation->PressFullScreenClose() || mobile->PressFullScreenClose();
        return pressed;
    });
    RunSeconds(0.1);  // the closed events arrive in later frames
    return pressed;
}

}  // namespace dv::test
