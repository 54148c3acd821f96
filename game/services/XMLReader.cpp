/*
 * Turns the promotion feed into picture sprites held by the AdManager. LoadAllCommonXML downloads
 * and parses the feed, ReadSection hands a section's addresses and links to the AdManager, and
 * Download then fetches the images as a chain in which one routine starts the next. When a chain
 * ends, Complete opens the promotion page or marks the icons loaded. The sections run separate
 * chains that may overlap, each with its own next index. The XML nodes are valid only while
 * LoadAllCommonXML holds the document.
 */
#include "game/services/XMLReader.h"

#include <spdlog/spdlog.h>

#include <utility>
#include <vector>

#include "engine/core/LogSafe.h"
#include "engine/core/Wait.h"
#include "engine/render/ImageDecoder.h"
#include "engine/ui/UiPictures.h"
#include "game/services/AdManager.h"
#include "game/services/MenuAdPage.h"
#include "game/services/PromoFeedDocument.h"
#include "game/services/PromoOptions.h"

namespace QX {

namespace {

constexpr float kRemoveOwnListingSeconds = 5.0f;
constexpr const char* kReadingText = "---------- ReadingXmlData ------------";

// Looked up afresh, also after a wait, instead of being kept in a field: the AdManager may be
// missing by then, so callers test for null.
AdManager* Manager() {
    return AdManager::instance.Get();
}

}  // namespace

// The slot is shared by the callback and the caller, so an answer that arrives after the waiting
// routine is gone still has somewhere to land. It stays empty until the answer comes, which is
// what the callers wait on.
std::shared_ptr<std::optional<dv::HttpResponse>> XMLReader::Send(dv::HttpRequest request) {
    auto answer = std::make_shared<std::optional<dv::HttpResponse>>();
    http.Send(std::move(request),
              [answer](const dv::HttpResponse& response) { *answer = response; });
    return answer;
}

dv::Routine XMLReader::LoadAllCommonXML() {
    AdManager* manager = Manager();
    if (manager == nullptr) {
        spdlog::warn("No AdManager: the cross-promotion feed is not read");
        co_return;
    }
    if (manager->AllCommonUrl.empty()) {
        const char* channel = PromoOptions::Name(manager->channelName);
        spdlog::info(
            "No cross-promotion feed for {} (setting promo.feeds.{}): nothing is requested",
            channel, channel);
        co_return;
    }
    if (!manager->isWifi_OR_Data_Availble()) {
        spdlog::info("No Internet Connection to get XML data");
        co_return;
    }
    const PromoOptions options = PromoOptions::FromSettings();
    dv::HttpRequest request = dv::HttpRequest::Get(manager->AllCommonUrl);
    request.timeout = options.timeout;
    request.maxResponseBytes = options.maxFeedBytes;
    const auto answer = Send(std::move(request));
    // The condition holds a plain pointer: what a co_await's operand captures is destroyed
    // twice by GCC 12; the answer lives in this frame for as long as it is asked.
    co_await dv::WaitUntil([received = answer.get()] { return received->has_value(); });
    const dv::HttpResponse& response = **answer;
    if (!response.Succeeded()) {
        spdlog::error("---------- error DoSomething {}", dv::LogSafe(response.FailureReason()));
        co_return;
    }
    spdlog::info("implement code");
    pugi::xml_document document;
    std::string error;
    if (!PromoFeedDocument::Load(document, response.body, error)) {
        spdlog::error("----------------Error loading :\n{}", error);
        co_return;
    }
    // The node points into document, so the three sections must be read before this routine ends.
    // Addresses and links are copied out as strings, and the download chains need no XML.
    MainNode = PromoFeedDocument::SectionsHolder(document);
    if (MainNode) {
        ReadAllCommonXmlDataPortrail();
        ReadAllCommonXmlDataCion();
        ReadAllCommonXmlDataLandscape();
    } else {
        spdlog::warn(
            "The cross-promotion feed holds no moregames, iconpromo or landscapepromo "
            "section: skipped");
    }
    // The document goes with this routine; nothing may point into it afterwards.
    MainNode = MoreGamesNode = IconGameNode = pugi::xml_node();
}

void XMLReader::ReadAllCommonXmlDataPortrail() {
    ReadSection(PromoSection::MoreGames, MoreGamesNode);
}

void XMLReader::ReadAllCommonXmlDataCion() {
    ReadSection(PromoSection::Icons, IconGameNode);
}

void XMLReader::ReadAllCommonXmlDataLandscape() {
    ReadSection(PromoSection::Landscape, MoreGamesNode);
}

void XMLReader::ReadSection(PromoSection section, pugi::xml_node& node) {
    if (section == PromoSection::Landscape) {
        spdlog::error(kReadingText);
    } else {
        spdlog::info(kReadingText);
    }
    AdManager* manager = Manager();
    PromoFeedDocument::Entries entries = PromoFeedDocument::ReadSection(MainNode, section);
    node = entries.node;
    if (!node || manager == nullptr) return;
    manager->SetAddresses(section, std::move(entries.images), std::move(entries.links));
    const std::vector<std::string>& addresses = manager->ImageLinks(section);
    // Without a first image no chain runs, so Complete is not reached for this section and neither
    // the page nor the icons hear of it.
    if (addresses.empty()) {
        spdlog::info("The cross-promotion section {} lists no image",
                     PromoFeedDocument::FormatOf(section).element);
        return;
    }
    // Download takes its address by value, so the routine's own copy stays good if the AdManager's
    // list changes during the download.
    StartRoutine(Download(section, addresses.front(), 0));
}

dv::Routine XMLReader::Downloadportrait(std::string url, int Index) {
    return Download(PromoSection::MoreGames, std::move(url), Index);
}

dv::Routine XMLReader::DownloadiConImg(std::string url, int Index) {
    return Download(PromoSection::Icons, std::move(url), Index);
}

dv::Routine XMLReader::Downloadlandscape(std::string url, int Index) {
    return Download(PromoSection::Landscape, std::move(url), Index);
}

// Fetches or reuses one image, then starts the next entry's routine and ends, so a chain has one
// download at a time. With addresses A, B, A, entry 2 finds entry 0 and takes its sprite without a
// request, provided that image was fetched.
dv::Routine XMLReader::Download(PromoSection section, std::string url, int index) {
    const int found = FindFetched(section, index);
    NextIndex(section) = index + 1;
    if (found >= 0) {
        if (AdManager* manager = Manager()) {
            manager->SetImage(section, index,
                              manager->Images(section)[static_cast<std::size_t>(found)]);
        }
    } else {
        const PromoOptions options = PromoOptions::FromSettings();
        dv::HttpRequest request = dv::HttpRequest::Get(url);
        request.timeout = options.timeout;
        request.maxResponseBytes = options.maxImageBytes;
        const auto answer = Send(std::move(request));
        co_await dv::WaitUntil([received = answer.get()] { return received->has_value(); });
        if (AdManager* manager = Manager()) {
            manager->SetImage(section, index, PictureFrom(**answer, section, index, url));
        }
    }
    AdManager* manager = Manager();
    if (manager == nullptr) co_return;
    const auto next = static_cast<std::size_t>(NextIndex(section));
    const std::vector<std::string>& addresses = manager->ImageLinks(section);
    // Both lists bound the chain: with three images and two links it ends after entry 1. Entry 0
    // is fetched even when there are no links, because ReadSection checks only the images.
    if (next < manager->StoreLinks(section).size() && next < addresses.size()) {
        StartRoutine(Download(section, addresses[next], static_cast<int>(next)));
    } else {
        Complete(section);
    }
}

// An empty name marks an entry without a picture, and the chain goes on past it. FindFetched skips
// such an entry, so a later one with the same address asks for the image again, and PromoPick does
// not choose it.
std::string XMLReader::PictureFrom(const dv::HttpResponse& response, PromoSection section,
                                   int index, const std::string& url) {
    if (!response.Succeeded()) {
        spdlog::warn("The promotion image {} did not download ({}): entry {} stays empty",
                     dv::LogSafe(url), dv::LogSafe(response.FailureReason()), index);
        return {};
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(response.body.data());
    dv::DecodedImage decoded = dv::ImageDecoder::Decode({bytes, response.body.size()},
                                                        PromoOptions::FromSettings().ImageLimits());
    if (!decoded.Ok()) {
        spdlog::warn("The promotion image {} is refused ({}): entry {} stays empty",
                     dv::LogSafe(url), decoded.error, index);
        return {};
    }
    // Section and index keep the names apart: entry 2 of a section whose element is iconpromo
    // becomes promo/iconpromo/2.
    const std::string name = std::string("promo/") + PromoFeedDocument::FormatOf(section).element +
                             "/" + std::to_string(index);
    dv::UiPictures::Add(name, std::move(decoded.image));
    return dv::UiPictures::SpriteName(name);
}

int XMLReader::IsFoundMGLink(int Index) const {
    return FindFetched(PromoSection::MoreGames, Index);
}

int XMLReader::IsFoundicLink(int Index) const {
    return FindFetched(PromoSection::Icons, Index);
}

int XMLReader::IsFoundlaLink(int Index) const {
    return FindFetched(PromoSection::Landscape, Index);
}

int XMLReader::FindFetched(PromoSection section, int index) const {
    const AdManager* manager = Manager();
    if (manager == nullptr || index < 0) return -1;
    const std::vector<std::string>& addresses = manager->ImageLinks(section);
    const std::vector<std::string>& images = manager->Images(section);
    const auto self = static_cast<std::size_t>(index);
    if (self >= addresses.size()) return -1;
    // The images list may be the shorter one, so both sizes bound the search. The first match is
    // returned.
    for (std::size_t i = 0; i < addresses.size() && i < images.size(); ++i) {
        if (i != self && addresses[i] == addresses[self] && !images[i].empty()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Returns a reference so that Download can both set and read the section's counter. MoreGames
// leaves the switch and uses the final return.
std::int32_t& XMLReader::NextIndex(PromoSection section) {
    switch (section) {
        case PromoSection::Icons:
            return NextIConIndex;
        case PromoSection::Landscape:
            return NextLandIndex;
        case PromoSection::MoreGames:
            break;
    }
    return NextMGIndex;
}

void XMLReader::Complete(PromoSection section) {
    switch (section) {
        case PromoSection::MoreGames:
            // The two routines run independently: the five seconds count from the end of the
            // chain, even if the page is still waiting for the menu. The removal shifts indices,
            // so it starts only once this chain has stopped using them.
            StartRoutine(OpenPage(section));
            StartRoutine(RemoveCurrentApplink());
            break;
        case PromoSection::Icons:
            if (AdManager* manager = Manager()) manager->SetIconLoaded();
            break;
        case PromoSection::Landscape:
            StartRoutine(OpenPage(section));
            break;
    }
}

dv::Routine XMLReader::OpenPage(PromoSection section) {
    if (!MenuAdPage::instance) {
        spdlog::info("The promotion page opens once the menu has one");
        co_await dv::WaitUntil([] { return static_cast<bool>(MenuAdPage::instance); });
    }
    MenuAdPage& page = *MenuAdPage::instance;
    StartRoutine(page.LoadImg());
    page.SetImagesReady(section);
}

dv::Routine XMLReader::RemoveCurrentApplink() {
    co_await dv::WaitForSeconds(kRemoveOwnListingSeconds);
    AdManager* manager = Manager();
    if (manager == nullptr) co_return;
    std::size_t i = 0;
    // The index advances only past entries that stay, since a removal moves the next one into the
    // same place. With links a, own, own, b, position 1 is removed twice and then holds b. The
    // loop relies on RemoveEntry shortening the store links.
    while (i < manager->StoreLinks(PromoSection::MoreGames).size()) {
        spdlog::info("+++++++++++++++++++++++");
        spdlog::info("checking");
        if (AdManager::IsOwnListing(manager->StoreLinks(PromoSection::MoreGames)[i])) {
            manager->RemoveEntry(PromoSection::MoreGames, static_cast<int>(i));
        } else {
            ++i;
        }
    }
}

}  // namespace QX
