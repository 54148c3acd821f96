#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/services/ChannelName.h"
#include "game/services/PromoSection.h"

namespace dv {
template <class T>
class FieldTable;
}

namespace QX {

// The cross-promotion singleton: picks the feed address of its channel and holds what the feed
// lists, three parallel lists per section (entry i of the images, image addresses and store
// links is one promoted game). An image is a sprite name ("picture:promo/moregames/0"), empty
// until it is fetched. Lives for the whole run; its XMLReader on the same object fills it.
class AdManager : public dv::Behaviour {
public:
    using ChannelName = QX::ChannelName;

    // The first AdManager to wake; later ones destroy their object at once.
    static dv::Ref<AdManager> instance;

    std::string AllCommonUrl;   // feed address of the current channel
    bool IsMenuLoaded = false;  // OpenMenuScene has completed once
    std::vector<std::string> MgImgList;
    std::vector<std::string> MgImgLinkList;
    std::vector<std::string> MgLinkToList;
    std::vector<std::string> Iconlist;
    std::vector<std::string> IconLinkList;
    std::vector<std::string> IconToList;
    std::vector<std::string> LandList;
    std::vector<std::string> LandLinkList;
    std::vector<std::string> LandToList;
    bool IconLoaded = false;  // every icon image is ready
    ChannelName channelName = ChannelName::ChannelOne;

    static void Describe(dv::FieldTable<AdManager>& f);

    // True when the device reaches the internet by carrier data or by a local network.
    bool isWifi_OR_Data_Availble() const;
    // Opens the promotion page (after 3 s) with a random image, as a routine of this object.
    void showBiGPromot();
    // The same after 0.2 s.
    void showadPromo();
    // Nothing: the level loader calls it after a level loads.
    void ShowAd(std::string_view zone);
    // Waits DELAY seconds, then loads the scene of build index 1.
    dv::Routine LoadNextScene(float delay);
    // Waits WAITTIME seconds, then marks the menu as loaded once (it loads no scene).
    dv::Routine OpenMenuScene(float waitTime, bool IsFromXml);
    // Stops game time for one frame.
    dv::Routine WaitForAd();

    // The lists of SECTION, for the feed reader that fills them and the controls that show them.
    const std::vector<std::string>& Images(PromoSection section) const;
    const std::vector<std::string>& ImageLinks(PromoSection section) const;
    const std::vector<std::string>& StoreLinks(PromoSection section) const;
    // Starts SECTION afresh: these addresses and links, and one empty image per address.
    void SetAddresses(PromoSection section, std::vector<std::string> imageLinks,
                      std::vector<std::string> storeLinks);
    // Entry INDEX of SECTION shows SPRITE; ignored outside the list.
    void SetImage(PromoSection section, int index, std::string sprite);
    // Drops entry INDEX from each list of SECTION that has one, keeping the rest aligned.
    void RemoveEntry(PromoSection section, int index);
    // Every icon image has been fetched.
    void SetIconLoaded();
    // True when LINK is the store listing of this game (its package id), never promoted.
    static bool IsOwnListing(std::string_view link);

    const dv::MethodTable& Methods() const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    struct Lists {
        std::vector<std::string>* images;
        std::vector<std::string>* imageLinks;
        std::vector<std::string>* storeLinks;
    };
    template <class Self>
    static auto ListsOf(Self& self, PromoSection section);
    // The half-second wait after Start, then the feed download.
    dv::Routine StartFeed();
};

}  // namespace QX
