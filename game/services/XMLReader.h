#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/net/HttpClient.h"
#include "game/services/PromoSection.h"

namespace QX {

class AdManager;

// Downloads and reads the cross-promotion feed into AdManager::instance's lists, then fetches
// the images of each section one after another (an address already fetched is reused) and,
// when a section's chain ends, tells the promotion page or the icons. Sits on the AdManager's
// object, which survives scene loads: the page's routines run here because the page is
// switched off until it shows.
class XMLReader : public dv::Behaviour {
public:
    // The element whose children are the three sections, while the feed is being read.
    pugi::xml_node MainNode;
    // The section being read; the landscape section is read through it too.
    pugi::xml_node MoreGamesNode;
    pugi::xml_node IconGameNode;
    // The next entry to fetch in each section.
    std::int32_t NextMGIndex = 0;
    std::int32_t NextIConIndex = 0;
    std::int32_t NextLandIndex = 0;

    // Downloads the feed of AdManager::instance->AllCommonUrl, parses it and reads its sections.
    dv::Routine LoadAllCommonXML();
    // Read one section from MainNode and start fetching its images.
    void ReadAllCommonXmlDataPortrail();
    void ReadAllCommonXmlDataCion();
    void ReadAllCommonXmlDataLandscape();
    // Fetch the image of entry INDEX from URL, then the next entry's, or end the chain.
    dv::Routine Downloadportrait(std::string url, int Index);
    dv::Routine DownloadiConImg(std::string url, int Index);
    dv::Routine Downloadlandscape(std::string url, int Index);
    // Another entry of the section with the same image address whose image is fetched, or -1.
    int IsFoundMGLink(int Index) const;
    int IsFoundicLink(int Index) const;
    int IsFoundlaLink(int Index) const;
    // Waits 5 s, then drops the game's own store listing from the promotion page's lists.
    dv::Routine RemoveCurrentApplink();

private:
    void ReadSection(PromoSection section, pugi::xml_node& node);
    dv::Routine Download(PromoSection section, std::string url, int index);
    int FindFetched(PromoSection section, int index) const;
    std::int32_t& NextIndex(PromoSection section);
    // The sprite name of the downloaded image of entry INDEX, or empty (logged) when it failed.
    static std::string PictureFrom(const dv::HttpResponse& response, PromoSection section,
                                   int index, const std::string& url);
    // The section's chain has reached its last entry.
    void Complete(PromoSection section);
    // Opens the page once the menu has one (the feed may be ready before the menu is).
    dv::Routine OpenPage(PromoSection section);
    // Sends REQUEST; the answer lands in the returned slot on a later frame.
    std::shared_ptr<std::optional<dv::HttpResponse>> Send(dv::HttpRequest request);

    dv::HttpClient http;
};

}  // namespace QX
