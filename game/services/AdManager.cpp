/*
 * Holds the lists of promoted games for the whole run and starts the download that fills them. The
 * first component to wake claims the singleton and takes its channel from the settings if they
 * name one; OnEnable turns the channel into a feed address, and half a second after Start the
 * XMLReader on the same object is set to work. SetAddresses, SetImage and RemoveEntry edit the
 * lists, which they reach through ListsOf.
 */
#include "game/services/AdManager.h"

#include <spdlog/spdlog.h>

#include <optional>
#include <tuple>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/sceneio/FieldTable.h"
#include "game/services/GameServices.h"
#include "game/services/MenuAdPage.h"
#include "game/services/PromoOptions.h"
#include "game/services/XMLReader.h"
#include "platform/device/Reachability.h"

namespace QX {

dv::Ref<AdManager> AdManager::instance;

namespace {

constexpr float kStartWaitSeconds = 0.5f;
constexpr int kMenuSceneIndex = 1;

}  // namespace

void AdManager::Describe(dv::FieldTable<AdManager>& f) {
    f.Add("AllCommonUrl", &AdManager::AllCommonUrl);
    f.Add("IsMenuLoaded", &AdManager::IsMenuLoaded);
    f.Add("IconLoaded", &AdManager::IconLoaded);
    f.Add("channelName", &AdManager::channelName);
}

const dv::MethodTable& AdManager::Methods() const {
    static const dv::MethodTable table(
        {DV_METHOD(AdManager, showBiGPromot), DV_METHOD(AdManager, showadPromo)},
        &dv::Behaviour::Methods());
    return table;
}

void AdManager::Awake() {
    // A second AdManager, for example after its scene is loaded again, removes its object and
    // returns before it can replace instance.
    if (instance) {
        dv::Object::Destroy(&GetGameObject());
        return;
    }
    dv::Engine::Current().Scenes().DontDestroyOnLoad(GetGameObject());
    instance = this;
    // The deployment may name the channel; the scene's value stands otherwise.
    if (const std::optional<ChannelName> configured = PromoOptions::FromSettings().channel) {
        // This has to precede OnEnable, which turns channelName into AllCommonUrl; a later change
        // of channel would leave the old address standing.
        channelName = *configured;
    }
}

void AdManager::OnEnable() {
    // There is no default: a channelName outside these values leaves AllCommonUrl as it was.
    switch (channelName) {
        case ChannelName::ChannelOne:
        case ChannelName::ChannelTwo:
        case ChannelName::ChannelThree:
        case ChannelName::ChannelFour:
        case ChannelName::ChannelFive:
            AllCommonUrl = PromoOptions::FeedAddress(channelName);
            break;
    }
}

void AdManager::Start() {
    // A copy that lost to the first one is on its way out: it starts nothing.
    if (instance.Get() != this) return;
    GetGameObject().SetName("AdManager");
    StartRoutine(StartFeed());
}

dv::Routine AdManager::StartFeed() {
    co_await dv::WaitForSeconds(kStartWaitSeconds);
    if (auto* reader = GetGameObject().GetComponent<XMLReader>()) {
        // The download runs as the reader's own routine and is not awaited, so StartFeed ends here
        // while the feed is still loading.
        reader->StartRoutine(reader->LoadAllCommonXML());
    } else {
        spdlog::warn("AdManager has no XMLReader on its object: no cross-promotion feed");
    }
}

bool AdManager::isWifi_OR_Data_Availble() const {
    dv::platform::Reachability* reachability = GameServices::Current().reachability;
    if (reachability == nullptr) return false;
    using dv::platform::NetworkReachability;
    const NetworkReachability how = reachability->InternetReachability();
    return how == NetworkReachability::ReachableViaCarrierDataNetwork ||
           how == NetworkReachability::ReachableViaLocalAreaNetwork;
}

void AdManager::showBiGPromot() {
    if (!MenuAdPage::instance) {
        spdlog::info("No promotion page to open");
        return;
    }
    StartRoutine(MenuAdPage::instance->LoadImg());
}

void AdManager::showadPromo() {
    if (!MenuAdPage::instance) {
        spdlog::info("No promotion page to open");
        return;
    }
    StartRoutine(MenuAdPage::instance->ShowAdInGamea());
}

void AdManager::ShowAd(std::string_view zone) {
    (void)zone;
}

dv::Routine AdManager::LoadNextScene(float delay) {
    co_await dv::WaitForSeconds(delay);
    dv::SceneManager::LoadScene(kMenuSceneIndex);
}

dv::Routine AdManager::OpenMenuScene(float waitTime, bool IsFromXml) {
    co_await dv::WaitForSeconds(waitTime);
    // The flag is tested after the wait, so overlapping calls complete once: with waits of 2 s and
    // 5 s the first sets it at 2 s and the second leaves at 5 s.
    if (IsMenuLoaded) co_return;
    spdlog::info("-------- CallToOpenMenuScene IsFromXml={}", IsFromXml ? "True" : "False");
    CancelInvoke("OpenMenuScene");
    IsMenuLoaded = true;
}

dv::Routine AdManager::WaitForAd() {
    // The old scale is put back instead of 1, so a game running at 0.5 goes on at 0.5. The wait
    // counts a frame, not seconds, because game time stands still meanwhile.
    const float scale = dv::Time::TimeScale();
    dv::Time::SetTimeScale(0.0f);
    co_await dv::NextFrame();
    dv::Time::SetTimeScale(scale);
}

// Self is deduced as const or non-const, so one mapping serves readers and writers. The tuple
// order is images, image addresses, store links, and callers rely on it by position.
template <class Self>
auto AdManager::ListsOf(Self& self, PromoSection section) {
    switch (section) {
        case PromoSection::Icons:
            return std::tuple{&self.Iconlist, &self.IconLinkList, &self.IconToList};
        case PromoSection::Landscape:
            return std::tuple{&self.LandList, &self.LandLinkList, &self.LandToList};
        case PromoSection::MoreGames:
            break;
    }
    return std::tuple{&self.MgImgList, &self.MgImgLinkList, &self.MgLinkToList};
}

const std::vector<std::string>& AdManager::Images(PromoSection section) const {
    return *std::get<0>(ListsOf(*this, section));
}

const std::vector<std::string>& AdManager::ImageLinks(PromoSection section) const {
    return *std::get<1>(ListsOf(*this, section));
}

const std::vector<std::string>& AdManager::StoreLinks(PromoSection section) const {
    return *std::get<2>(ListsOf(*this, section));
}

void AdManager::SetAddresses(PromoSection section, std::vector<std::string> imageLinks,
                             std::vector<std::string> storeLinks) {
    auto [images, addresses, links] = ListsOf(*this, section);
    *addresses = std::move(imageLinks);
    *links = std::move(storeLinks);
    // Runs after the move because it takes its length from the new addresses: three addresses give
    // three empty images, even with only two store links.
    images->assign(addresses->size(), std::string());
}

void AdManager::SetImage(PromoSection section, int index, std::string sprite) {
    std::vector<std::string>& images = *std::get<0>(ListsOf(*this, section));
    if (index < 0 || static_cast<std::size_t>(index) >= images.size()) return;
    images[static_cast<std::size_t>(index)] = std::move(sprite);
}

void AdManager::RemoveEntry(PromoSection section, int index) {
    if (index < 0) return;
    const auto at = static_cast<std::size_t>(index);
    auto [images, addresses, links] = ListsOf(*this, section);
    // Lists may differ in length: removing index 2 from lengths 3, 3 and 2 shortens the first two
    // and leaves the store links alone. Later entries move down by one, so indexes taken earlier
    // no longer fit.
    for (std::vector<std::string>* list : {images, addresses, links}) {
        if (at < list->size()) list->erase(list->begin() + index);
    }
}

void AdManager::SetIconLoaded() {
    IconLoaded = true;
}

bool AdManager::IsOwnListing(std::string_view link) {
    const std::string packageId = PromoOptions::FromSettings().packageId;
    // An empty id would be found in every link and make each one count as this game's own, hence
    // the first test.
    return !packageId.empty() && link.find(packageId) != std::string_view::npos;
}

}  // namespace QX
