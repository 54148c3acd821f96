/*
 * Runs the cross-promotion code against a local HTTP server that offers a feed and generated PNG
 * files. StartPromo publishes a feed and spawns AdManager with XMLReader; the reader fetches the
 * feed, fills the address and store-link lists and then loads the pictures one after another, and
 * MenuAdPage and ShowInGameIcon show the results. The lists hold sprite names, which ColourOf
 * turns back into a colour through UiPictures. Downloads finish in their own time, so tests tick
 * until a condition holds, and a mutex guards what the server's handlers share with the test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/RgbaImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiPictures.h"
#include "game/services/AdManager.h"
#include "game/services/MenuAdPage.h"
#include "game/services/ShowInGameIcon.h"
#include "game/services/XMLReader.h"
#include "tests/support/GameServicesFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/RecordedBrowser.h"
#include "tests/support/ScopedSettings.h"
#include "tests/support/TickUntil.h"

namespace dv::test {
namespace {

using QX::AdManager;
using QX::MenuAdPage;
using QX::PromoSection;
using QX::ShowInGameIcon;
using QX::XMLReader;
using Strings = std::vector<std::string>;

// The defaulted comparison also lets a test compare an optional Rgb from ColourOf directly with a
// plain one.
struct Rgb {
    std::uint8_t r, g, b;
    bool operator==(const Rgb&) const = default;
};

// The plain-coloured images the server offers, by name.
const std::map<std::string, Rgb>& Colours() {
    // Built on first use and kept, so references to it stay valid. The colours all differ, so a
    // single texel is enough to tell which picture is shown.
    static const std::map<std::string, Rgb> colours = {{"red", {220, 30, 30}},
                                                       {"green", {30, 200, 60}},
                                                       {"blue", {30, 60, 220}},
                                                       {"gold", {240, 190, 40}},
                                                       {"teal", {20, 160, 160}}};
    return colours;
}

// Frames of the headless clock (1/60 s each) in SECONDS.
int Frames(float seconds) {
    // The cast cuts off the fraction, so adding 0.5 first rounds to the nearest frame: 0.4 s gives
    // about 24.5 and so 24, even if the product falls just under 24.
    return static_cast<int>(seconds * 60.0f + 0.5f);
}

// The PNG file bytes of a WIDTH × HEIGHT picture whose texels PAINT gives.
template <class Paint>
std::string Png(const TempDir& folder, int width, int height, Paint paint) {
    // Four bytes per texel, always opaque. The index passed to paint runs along each row, starting
    // with the bottom one.
    std::vector<std::uint8_t> rows;
    for (int i = 0; i < width * height; ++i) {
        const Rgb texel = paint(i);
        rows.insert(rows.end(), {texel.r, texel.g, texel.b, 255});
    }
    // Each call overwrites the same file, which is fine because its bytes are read back before
    // returning.
    const std::filesystem::path file = folder / "picture.png";
    EXPECT_TRUE(RgbaImage::FromBottomUpRows(width, height, rows).WritePng(file));
    // Binary mode matters: a text stream may translate line endings on some platforms and spoil
    // the PNG.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Holds the server, the settings and the objects under test. The constructor fills the images and
// registers the routes before starting the server, so no request can meet a half-built table.
class PromoFeedTest : public GameServicesFixture {
protected:
    PromoFeedTest() {
        // The picture store is static and outlives a test, so it is emptied before and after each
        // one; a picture left by another test could otherwise pass for a loaded one.
        UiPictures::Clear();
        for (const auto& [name, colour] : Colours()) {
            images[name] = Png(folder, 8, 8, [colour = colour](int) { return colour; });
        }
        // Over the width limit below, small in bytes.
        images["wide"] = Png(folder, 300, 4, [](int) { return Rgb{90, 90, 90}; });
        // Within the width limit, over the byte limit: noise does not compress.
        std::mt19937 noise(7);
        // 100 × 100 texels carry 30000 bytes of random colour, above the 20000 allowed below. The
        // fixed seed gives the same picture on every run, and the generator is captured by
        // reference so that it advances from texel to texel.
        images["noisy"] = Png(folder, 100, 100, [&noise](int) {
            return Rgb{static_cast<std::uint8_t>(noise()), static_cast<std::uint8_t>(noise()),
                       static_cast<std::uint8_t>(noise())};
        });
        images["garbage"] = "this is not a picture at all";

        auto& routes = server.Routes();
        // The count, the status and the body are handled under one lock, so a reply cannot mix an
        // old status with a new feed.
        routes.Get("/feed", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mutex);
            ++hits["/feed"];
            res.status = feedStatus;
            res.set_content(feed, "text/xml");
        });
        // The name part matches letters, digits and underscores only, so an address with other
        // characters in it never reaches this handler.
        routes.Get(R"(/img/(\w+)\.png)",
                   [this](const httplib::Request& req, httplib::Response& res) {
                       std::lock_guard lock(mutex);
                       // Counted before the lookup, so requests for unknown names count as well.
                       ++hits[req.path];
                       const auto found = images.find(req.matches[1]);
                       if (found == images.end()) {
                           res.status = 404;
                           return;
                       }
                       res.set_content(found->second, "image/png");
                   });
        server.Start();
        // Built once the server runs, because the feed address comes from it. These limits decide
        // which pictures are refused: "wide" is 300 texels across against 256, "noisy" breaks the
        // byte limit alone.
        settings.emplace(nlohmann::json{
            {"promo",
             {{"channel", "ChannelOne"},
              {"feeds", {{"ChannelOne", server.Url("/feed")}, {"ChannelThree", "https://x/3.xml"}}},
              {"packageId", "com.dustvale.game"},
              {"maxImageWidth", 256},
              {"maxImageHeight", 256},
              {"maxImageBytes", 20000}}}});
    }
    ~PromoFeedTest() override { UiPictures::Clear(); }

    std::string ImageUrl(const std::string& name) const {
        return server.Url("/img/" + name + ".png");
    }
    // Looking up a path nobody has asked for adds it with a count of 0, so the answer is right for
    // unrequested paths too.
    int Hits(const std::string& path) {
        std::lock_guard lock(mutex);
        return hits[path];
    }
    int ImageHits(const std::string& name) { return Hits("/img/" + name + ".png"); }
    // Swaps the body and the status together; requests answered from now on see both.
    void Serve(const std::string& xml, int status = 200) {
        std::lock_guard lock(mutex);
        feed = xml;
        feedStatus = status;
    }

    // A fresh AdManager with its XMLReader (the last one destroyed); it reads the feed served
    // then, half a second after its first frame.
    AdManager& StartPromo(const std::string& xml) {
        // Published before the reader exists, so it cannot pick up the previous feed.
        Serve(xml);
        // The old object must be gone before the new one wakes: the first AdManager keeps its
        // place and a later one removes its own object. The tick lets the destruction take effect.
        if (promo != nullptr) {
            Object::Destroy(promo);
            engine.Tick();
        }
        promo = GameObject::Create("Promo");
        auto* manager = promo->AddComponent<AdManager>();
        promo->AddComponent<XMLReader>();
        return *manager;
    }
    // Needs an earlier StartPromo, since promo is null until then.
    XMLReader& Reader() { return *promo->GetComponent<XMLReader>(); }
    // Reads the feed served now again with the running AdManager; true once it was fetched.
    bool Reload(const std::string& xml, int status = 200) {
        Serve(xml, status);
        // Read before the routine starts, so that a rise in the count can come only from this
        // reload. A true result means the server was asked, not that the feed has been parsed, so
        // callers go on ticking for the outcome.
        const int before = Hits("/feed");
        Reader().StartRoutine(Reader().LoadAllCommonXML());
        return TickUntil(engine, [&] { return Hits("/feed") > before; });
    }
    // Ticks until the icon section's chain has ended.
    bool IconsLoaded() {
        // The instance is tested first because there may be no AdManager yet.
        return TickUntil(engine,
                         [] { return AdManager::instance && AdManager::instance->IconLoaded; });
    }

    // A switched-on promotion page whose picture is a child Image, as the menu holds it.
    MenuAdPage& SpawnPage() {
        // The reference returned stays usable after the page switches itself off, since the object
        // is only inactive.
        GameObject* page = GameObject::Create("MenuAdPage");
        GameObject* picture = GameObject::Create("Picture");
        picture->GetTransform().SetParent(&page->GetTransform());
        auto* image = picture->AddComponent<dv::Image>();
        auto* component = page->AddComponent<MenuAdPage>();
        component->MenuAdImg = image;
        return *component;
    }
    ShowInGameIcon& SpawnIcon() {
        GameObject* icon = GameObject::Create("Icon");
        icon->AddComponent<dv::Image>();
        return *icon->AddComponent<ShowInGameIcon>();
    }

    // The colour of the picture a sprite name shows; none for an empty or unknown one.
    static std::optional<Rgb> ColourOf(const std::string& sprite) {
        // The name of an empty picture is the bare prefix. A sprite must start with it, and what
        // follows is the key in UiPictures; an empty entry fails this test and gives no colour.
        const std::string prefix = UiPictures::SpriteName("");
        if (sprite.rfind(prefix, 0) != 0) return std::nullopt;
        const RgbaImage* picture = UiPictures::Find(sprite.substr(prefix.size()));
        if (picture == nullptr) return std::nullopt;
        // The middle texel stands for the whole picture, which works because the pictures tested
        // this way are of one plain colour.
        const RgbaImage::Texel texel = picture->At(picture->Width() / 2, picture->Height() / 2);
        return Rgb{texel.r, texel.g, texel.b};
    }
    // Throws for a name that is not in the table, so a misspelt colour fails instead of matching
    // something.
    static Rgb Colour(const std::string& name) { return Colours().at(name); }

    // Guards feed, feedStatus and hits, which the handlers and the test both touch. The images are
    // filled before the server starts and are not changed afterwards.
    std::mutex mutex;
    std::string feed;
    int feedStatus = 200;
    std::map<std::string, int> hits;
    std::map<std::string, std::string> images;
    // After what its handlers use, so that it stops first.
    LoopbackHttpServer server;
    std::optional<ScopedSettings> settings;
    GameObject* promo = nullptr;
};

std::string Repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// The sections are inserted as they are, so characters special to XML must already be escaped by
// the caller.
std::string Feed(const std::string& sections) {
    return "<?xml version=\"1.0\"?>\n<promotion>" + sections + "</promotion>";
}

// Images are gathered by number, skipping gaps, so their place in the list is not their number in
// the feed. Links are then read from 1 up to the number of images found.
TEST_F(PromoFeedTest, SectionsReadTheirNumberedAttributesInOrderOverGaps) {
    struct Case {
        PromoSection section;
        std::string element;
        Strings attributes;  // name=value
        Strings addresses;
        Strings links;
    };
    const std::string a = ImageUrl("red"), b = ImageUrl("green"), c = ImageUrl("blue"),
                      d = ImageUrl("gold");
    // The third case writes link 2 ahead of link 1. It has a single image, so just link 1 is read,
    // whatever the order of the attributes.
    const std::vector<Case> cases = {
        // Image 11 is past the last number read; links are read up to the images' count.
        {PromoSection::MoreGames,
         "moregames",
         {"mgImgLink1=" + a, "mgImgLink3=" + b, "mgImgLink10=" + c, "mgImgLink11=" + d,
          "mgLinkto1=L1", "mgLinkto2=L2", "mgLinkto3=L3", "mgLinkto4=L4"},
         {a, b, c},
         {"L1", "L2", "L3"}},
        // Two images: link 3 is not read, the absent link 2 is skipped.
        {PromoSection::Icons,
         "iconpromo",
         {"iconimg2=" + a, "iconimg5=" + b, "iconLinkto1=L1", "iconLinkto3=L3"},
         {a, b},
         {"L1"}},
        {PromoSection::Landscape,
         "landscapepromo",
         {"landLinkto2=L2", "landscImgLink4=" + c, "landLinkto1=L1"},
         {c},
         {"L1"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.element);
        std::string element = "<" + test.element;
        for (const std::string& attribute : test.attributes) {
            // Splits at the first equals sign, so a value may contain more of them.
            const auto equals = attribute.find('=');
            element +=
                " " + attribute.substr(0, equals) + "=\"" + attribute.substr(equals + 1) + "\"";
        }
        // Each case gets a new manager with empty lists, so the wait below cannot be met by the
        // previous case.
        AdManager& manager = StartPromo(Feed(element + "/>"));
        ASSERT_TRUE(TickUntil(engine, [&] { return !manager.ImageLinks(test.section).empty(); }));
        EXPECT_EQ(manager.ImageLinks(test.section), test.addresses);
        EXPECT_EQ(manager.StoreLinks(test.section), test.links);
        // There is one place per address whether or not its picture has arrived.
        EXPECT_EQ(manager.Images(test.section).size(), test.addresses.size());
    }
}

// Three pictures but two store links: entries 0 and 1 are loaded, and the chain must still report
// completion with entry 2 left empty.
TEST_F(PromoFeedTest, ChainFetchesTheEntriesThatHaveAStoreLinkThenCompletes) {
    AdManager& manager =
        StartPromo(Feed("<iconpromo iconimg1=\"" + ImageUrl("red") + "\" iconimg2=\"" +
                        ImageUrl("green") + "\" iconimg3=\"" + ImageUrl("blue") +
                        "\" iconLinkto1=\"https://s/1\" iconLinkto2=\"https://s/2\"/>"));
    ASSERT_TRUE(IconsLoaded());

    ASSERT_EQ(manager.Iconlist.size(), 3u);
    EXPECT_EQ(ColourOf(manager.Iconlist[0]), Colour("red"));
    EXPECT_EQ(ColourOf(manager.Iconlist[1]), Colour("green"));
    EXPECT_EQ(manager.Iconlist[2], "") << "entry 2 has no store link and is never fetched";
    EXPECT_EQ(ImageHits("red"), 1);
    EXPECT_EQ(ImageHits("green"), 1);
    EXPECT_EQ(ImageHits("blue"), 0);
    // Positions count from 0, so the index has stepped past both loaded entries and rests on the
    // one without a link.
    EXPECT_EQ(Reader().NextIConIndex, 2);
}

TEST_F(PromoFeedTest, AnImageAddressListedTwiceIsFetchedOnceAndReused) {
    // The last entry is reached through reuse: the chain must still complete.
    AdManager& manager = StartPromo(Feed(
        "<iconpromo iconimg1=\"" + ImageUrl("red") + "\" iconimg2=\"" + ImageUrl("green") +
        "\" iconimg3=\"" + ImageUrl("red") + "\" iconimg4=\"" + ImageUrl("red") +
        "\" iconLinkto1=\"https://s/1\" iconLinkto2=\"https://s/2\" iconLinkto3=\"https://s/3\" "
        "iconLinkto4=\"https://s/4\"/>"));
    ASSERT_TRUE(IconsLoaded());

    // Red stands at positions 0, 2 and 3, yet one request serves all three.
    EXPECT_EQ(ImageHits("red"), 1);
    EXPECT_EQ(ImageHits("green"), 1);
    ASSERT_EQ(manager.Iconlist.size(), 4u);
    EXPECT_NE(manager.Iconlist[0], "");
    EXPECT_EQ(manager.Iconlist[2], manager.Iconlist[0]);
    EXPECT_EQ(manager.Iconlist[3], manager.Iconlist[0]);
    EXPECT_EQ(ColourOf(manager.Iconlist[1]), Colour("green"));
    // Gives the position of an earlier entry with the same address: position 2 repeats 0, while
    // position 1 has no earlier twin and gives -1.
    EXPECT_EQ(Reader().IsFoundicLink(2), 0);
    EXPECT_EQ(Reader().IsFoundicLink(1), -1);
}

// The second entry's link holds the packageId from the settings, which marks it as the game's own
// listing.
TEST_F(PromoFeedTest, TheGamesOwnListingLeavesThePromotionListsFiveSecondsAfterTheImages) {
    LogCapture log;
    MenuAdPage& page = SpawnPage();
    AdManager& manager =
        StartPromo(Feed("<moregames mgImgLink1=\"" + ImageUrl("red") + "\" mgImgLink2=\"" +
                        ImageUrl("green") + "\" mgImgLink3=\"" + ImageUrl("blue") +
                        "\" mgLinkto1=\"https://store.example/details?id=com.other.one\""
                        " mgLinkto2=\"https://store.example/details?id=com.dustvale.game\""
                        " mgLinkto3=\"https://store.example/details?id=com.other.three\"/>"));
    // The flag tells that the section's pictures are in, and the five seconds are measured from
    // about here.
    ASSERT_TRUE(TickUntil(engine, [&] { return page.portraitloaded; }));

    engine.RunFrames(Frames(4.8f));
    EXPECT_EQ(manager.MgLinkToList.size(), 3u) << "kept until 5 s have passed";
    // 288 frames have run and 24 more make 312, so the two checks stand on either side of frame
    // 300.
    engine.RunFrames(Frames(0.4f));
    EXPECT_EQ(manager.MgLinkToList, (Strings{"https://store.example/details?id=com.other.one",
                                             "https://store.example/details?id=com.other.three"}));
    // Links, addresses and pictures are matched by position, so the same entry must leave all
    // three lists; otherwise a picture would open another game's page.
    EXPECT_EQ(manager.MgImgLinkList, (Strings{ImageUrl("red"), ImageUrl("blue")}));
    ASSERT_EQ(manager.MgImgList.size(), 2u);
    EXPECT_EQ(ColourOf(manager.MgImgList[0]), Colour("red"));
    EXPECT_EQ(ColourOf(manager.MgImgList[1]), Colour("blue"));
    EXPECT_TRUE(log.Contains("checking"));
    EXPECT_NE(page.url, "https://store.example/details?id=com.dustvale.game")
        << "the page never shows the game itself";
}

TEST_F(PromoFeedTest, FeedsThatCannotBeReadAreLoggedAndLeaveTheListsAsTheyWere) {
    // A good feed comes first, so that the lists hold something a bad feed could damage.
    AdManager& manager = StartPromo(
        Feed("<iconpromo iconimg1=\"" + ImageUrl("red") + "\" iconLinkto1=\"https://s/1\"/>"));
    ASSERT_TRUE(IconsLoaded());
    const Strings icons = manager.Iconlist, addresses = manager.IconLinkList;

    struct Case {
        std::string body;
        int status;
        std::string logged;
    };
    const std::vector<Case> cases = {
        {"<promotion><iconpromo iconimg1=\"" + ImageUrl("blue"), 200,
         "----------------Error loading :"},
        {"plain words, no markup", 200, "----------------Error loading :"},
        {"", 200, "----------------Error loading :"},
        {"<promotion><other/></promotion>", 200, "holds no moregames, iconpromo or landscapepromo"},
        {Feed("<iconpromo iconimg1=\"" + ImageUrl("blue") + "\"/>"), 500,
         "---------- error DoSomething"},
        // Thirty thousand levels, in the byte limit: parsed without recursion, and our walk
        // looks no deeper than the root's children.
        {"<promotion>" + Repeated("<a>", 30000) + Repeated("</a>", 30000) + "</promotion>", 200,
         "holds no moregames, iconpromo or landscapepromo"},
    };
    for (const Case& test : cases) {
        // Cut to 80 characters because the nested body is over 210000 long.
        SCOPED_TRACE(test.body.substr(0, 80));
        LogCapture log;
        ASSERT_TRUE(Reload(test.body, test.status));
        // Reload returns once the request was made, so the verdict on the body is waited for
        // through its log line.
        EXPECT_TRUE(TickUntil(engine, [&] { return log.Contains(test.logged); })) << log.All();
        EXPECT_EQ(manager.Iconlist, icons);
        EXPECT_EQ(manager.IconLinkList, addresses);
    }
    // Two of the bad feeds name the blue picture, one cut off in mid-element and one sent with
    // status 500; neither may lead to a download.
    EXPECT_EQ(ImageHits("blue"), 0);
}

// The second feed carries just the landscape section, which must fill its own lists without
// clearing the icon ones.
TEST_F(PromoFeedTest, ASectionMissingFromTheFeedLeavesItsLists) {
    AdManager& manager = StartPromo(
        Feed("<iconpromo iconimg1=\"" + ImageUrl("red") + "\" iconLinkto1=\"https://s/1\"/>"));
    ASSERT_TRUE(IconsLoaded());
    const Strings icons = manager.Iconlist;

    ASSERT_TRUE(Reload(Feed("<landscapepromo landscImgLink1=\"" + ImageUrl("teal") +
                            "\" landLinkto1=\"https://s/9\"/>")));
    // The size is checked before the first entry is read, and the entry itself stays empty until
    // its picture has loaded.
    ASSERT_TRUE(TickUntil(
        engine, [&] { return !manager.LandList.empty() && !manager.LandList[0].empty(); }));
    EXPECT_EQ(ColourOf(manager.LandList[0]), Colour("teal"));
    EXPECT_EQ(manager.Iconlist, icons);
    EXPECT_EQ(manager.IconLinkList, Strings{ImageUrl("red")});
    EXPECT_EQ(manager.IconToList, Strings{"https://s/1"});
    EXPECT_TRUE(manager.MgImgLinkList.empty());
}

TEST_F(PromoFeedTest, NoFeedIsRequestedOfflineOrWithoutAnAddress) {
    struct Case {
        std::string reachability;
        std::string channel;
        std::string logged;
    };
    const std::vector<Case> cases = {
        {"offline", "ChannelOne", "No Internet Connection to get XML data"},
        {"online", "ChannelTwo",
         "No cross-promotion feed for ChannelTwo (setting promo.feeds.ChannelTwo)"},
    };
    // The first case has an address but no connection, the second a connection but no address for
    // its channel, so each reason is seen by itself.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.channel);
        LogCapture log;
        UseReachability(test.reachability);
        ScopedSettings channel(nlohmann::json{{"promo", {{"channel", test.channel}}}});
        AdManager& manager = StartPromo(Feed("<iconpromo iconimg1=\"" + ImageUrl("red") + "\"/>"));
        // One second is past the half second after which the feed would be read, so zero requests
        // means it was held back and not merely late.
        engine.RunFrames(Frames(1.0f));
        EXPECT_TRUE(log.Contains(test.logged)) << log.All();
        EXPECT_EQ(Hits("/feed"), 0);
        EXPECT_TRUE(manager.IconLinkList.empty());
    }
}

// Five of the six entries fail, each for a different reason, and the good one sits between
// failures to show that the chain carries on after one.
TEST_F(PromoFeedTest, AnImageThatFailsOrIsOverALimitLeavesItsEntryEmptyAndTheChainGoesOn) {
    LogCapture log;
    // The numeric references in the sixth address are decoded by the XML parser, so real carriage
    // return, line feed and escape characters end up in the address.
    AdManager& manager = StartPromo(Feed(
        "<iconpromo iconimg1=\"" + ImageUrl("wide") + "\" iconimg2=\"" + ImageUrl("noisy") +
        "\" iconimg3=\"" + ImageUrl("garbage") + "\" iconimg4=\"" + ImageUrl("missing") +
        "\" iconimg5=\"" + ImageUrl("gold") + "\" iconimg6=\"" +
        ImageUrl("forged&#13;&#10;[error] x&#27;[2J") +
        "\" iconLinkto1=\"https://s/1\" iconLinkto2=\"https://s/2\" iconLinkto3=\"https://s/3\" "
        "iconLinkto4=\"https://s/4\" iconLinkto5=\"https://s/5\" iconLinkto6=\"https://s/6\"/>"));
    ASSERT_TRUE(IconsLoaded());

    ASSERT_EQ(manager.Iconlist.size(), 6u);
    EXPECT_EQ(manager.Iconlist[0], "") << "wider than promo.maxImageWidth";
    EXPECT_EQ(manager.Iconlist[1], "") << "more bytes than promo.maxImageBytes";
    EXPECT_EQ(manager.Iconlist[2], "") << "not an image";
    EXPECT_EQ(manager.Iconlist[3], "") << "not found";
    EXPECT_EQ(ColourOf(manager.Iconlist[4]), Colour("gold"));
    EXPECT_EQ(manager.Iconlist[5], "") << "an address holding control bytes";
    EXPECT_TRUE(log.Contains(ImageUrl("wide") + " is refused")) << log.All();
    // The byte limit shows up as a failed download, whereas the width and the format are judged on
    // a picture that has arrived and are reported as refused.
    EXPECT_TRUE(log.Contains(ImageUrl("noisy") + " did not download")) << log.All();
    EXPECT_TRUE(log.Contains(ImageUrl("garbage") + " is refused")) << log.All();
    EXPECT_TRUE(log.Contains(ImageUrl("missing") + " did not download (HTTP 404)")) << log.All();
    // A raw control character in a log line could start a false line or drive a terminal, so none
    // may appear; the next check shows them written out as text.
    for (const std::string& line : log.Lines())
        EXPECT_EQ(line.find_first_of("\r\x1b"), std::string::npos) << line;
    EXPECT_TRUE(log.Contains(ImageUrl("forged\\x0D\\x0A[error] x\\x1B[2J") + " did not download"))
        << log.All();
    // An icon shows only the entry that has a picture.
    ShowInGameIcon& icon = SpawnIcon();
    EXPECT_EQ(icon.loadedlink, "https://s/5");
}

// Feed links come from outside, so the page and the icon must both filter them before handing one
// to the browser.
TEST_F(PromoFeedTest, OnlyWebStoreLinksAreOpened) {
    struct Case {
        std::string link;
        bool opens;
    };
    const std::vector<Case> cases = {
        {"https://store.example/details?id=com.other", true},
        {"market://details?id=com.other", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.link);
        RecordedBrowser browser;
        MenuAdPage& page = SpawnPage();
        StartPromo(Feed("<moregames mgImgLink1=\"" + ImageUrl("red") + "\" mgLinkto1=\"" +
                        test.link + "\"/><iconpromo iconimg1=\"" + ImageUrl("green") +
                        "\" iconLinkto1=\"" + test.link + "\"/>"));
        ASSERT_TRUE(IconsLoaded());
        // The page takes over the link even when it will not be opened, so the check happens at
        // the click.
        ASSERT_TRUE(TickUntil(engine, [&] { return page.url == test.link; }));

        page.Openad();
        SpawnIcon().OnButtonClick();
        // One click on the page and one on the icon, so an accepted link is recorded twice and a
        // refused one not at all.
        EXPECT_EQ(browser.opened, test.opens ? (Strings{test.link, test.link}) : Strings{});
        // Removed so that the next round deals with its own page alone.
        Object::Destroy(&page.GetGameObject());
    }
}

TEST_F(PromoFeedTest, WithOneEntryThePageAndTheIconAlwaysShowIt) {
    MenuAdPage& page = SpawnPage();
    EXPECT_FALSE(page.GetGameObject().ActiveSelf()) << "the page waits switched off";
    StartPromo(Feed("<moregames mgImgLink1=\"" + ImageUrl("red") +
                    "\" mgLinkto1=\"https://s/red\"/><iconpromo iconimg1=\"" + ImageUrl("green") +
                    "\" iconLinkto1=\"https://s/green\"/>"));
    // Images being ready does not open the page yet; the further 3.1 s, or 186 frames, carry it
    // past its own delay.
    ASSERT_TRUE(TickUntil(engine, [&] { return page.portraitloaded; }));
    EXPECT_FALSE(page.GetGameObject().ActiveSelf()) << "it opens 3 s after the images";
    engine.RunFrames(Frames(3.1f));
    ASSERT_TRUE(page.GetGameObject().ActiveSelf());
    EXPECT_EQ(ColourOf(page.MenuAdImg->sprite), Colour("red"));
    EXPECT_EQ(page.url, "https://s/red");
    page.Close();
    EXPECT_FALSE(page.GetGameObject().ActiveSelf());

    ASSERT_TRUE(IconsLoaded());
    ShowInGameIcon& icon = SpawnIcon();
    // Switching the icon off and on makes it choose again. With one entry every choice must land
    // on it, and five rounds give a wrong index several chances to show.
    for (int shown = 0; shown < 5; ++shown) {
        icon.GetGameObject().SetActive(false);
        icon.GetGameObject().SetActive(true);
        EXPECT_TRUE(icon.GetGameObject().ActiveSelf());
        EXPECT_EQ(ColourOf(icon.thisimage->sprite), Colour("green"));
        EXPECT_EQ(icon.loadedlink, "https://s/green");
    }
}

TEST_F(PromoFeedTest, AnIconSwitchedOnBeforeTheIconsAreReadyHidesUntilSwitchedOnAgain) {
    StartPromo(Feed("<iconpromo iconimg1=\"" + ImageUrl("green") +
                    "\" iconLinkto1=\"https://s/green\"/>"));
    // Spawned before any frame has run, so no icon can be ready and it switches itself off at
    // once.
    ShowInGameIcon& icon = SpawnIcon();
    EXPECT_FALSE(icon.GetGameObject().ActiveSelf());
    ASSERT_TRUE(IconsLoaded());
    engine.RunFrames(2);
    EXPECT_FALSE(icon.GetGameObject().ActiveSelf()) << "nothing switches it on by itself";
    // The pictures are in by now, so this second switching-on finds one and the icon stays
    // visible.
    icon.GetGameObject().SetActive(true);
    EXPECT_TRUE(icon.GetGameObject().ActiveSelf());
    EXPECT_EQ(icon.loadedlink, "https://s/green");
}

TEST_F(PromoFeedTest, TheFirstAdManagerStaysAndTakesItsChannelsFeedAddress) {
    // Replaces the channel alone: the feed addresses from the fixture's settings still apply,
    // which is where the expected address comes from.
    ScopedSettings channel(nlohmann::json{{"promo", {{"channel", "ChannelThree"}}}});
    GameObject* first = GameObject::Create("Promo A");
    AdManager* manager = first->AddComponent<AdManager>();
    GameObject* second = GameObject::Create("Promo B");
    second->AddComponent<AdManager>();
    engine.Tick();

    EXPECT_EQ(AdManager::instance.Get(), manager);
    // The surviving manager's object is renamed, so looking it up under its old name would no
    // longer find it.
    EXPECT_EQ(first->Name(), "AdManager");
    EXPECT_EQ(GameObject::Find("Promo B"), nullptr) << "a second AdManager removes its object";
    EXPECT_EQ(manager->channelName, QX::ChannelName::ChannelThree);
    EXPECT_EQ(manager->AllCommonUrl, "https://x/3.xml");
}

TEST_F(PromoFeedTest, OpenMenuSceneMarksTheMenuLoadedOnce) {
    LogCapture log;
    AdManager& manager = StartPromo("");
    // Both routines run side by side, due after 0.5 s and 1.0 s. The checks fall at 0.4 s, before
    // either, and at 1.4 s, after both.
    manager.StartRoutine(manager.OpenMenuScene(0.5f, true));
    manager.StartRoutine(manager.OpenMenuScene(1.0f, false));
    engine.RunFrames(Frames(0.4f));
    EXPECT_FALSE(manager.IsMenuLoaded);
    engine.RunFrames(Frames(1.0f));
    EXPECT_TRUE(manager.IsMenuLoaded);
    EXPECT_TRUE(log.Contains("-------- CallToOpenMenuScene IsFromXml=True"));
    // The later routine finds the menu already marked as loaded and leaves no log line of its own.
    EXPECT_FALSE(log.Contains("IsFromXml=False"));
}

}  // namespace
}  // namespace dv::test
