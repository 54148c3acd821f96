// The cross-promotion as a player meets it: the boot scene's AdManager reads a feed served on
// loopback, the menu's promotion page opens over the main screen with the feed's picture, and
// the menu's icon shows the feed's icon, drawn offscreen at 540 × 960.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/RgbaImage.h"
#include "game/services/AdManager.h"
#include "game/services/MenuAdPage.h"
#include "tests/frontend/MenuPicture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/RecordedBrowser.h"
#include "tests/support/ScopedSettings.h"
#include "tests/support/TickUntil.h"

namespace dv::test {
namespace {

const Color kPoster{0.93f, 0.45f, 0.12f, 1.0f};
const Color kIcon{0.10f, 0.62f, 0.66f, 1.0f};

// Fills width × height identical pixels, writes them as NAME.png in FOLDER and returns the file's
// bytes, ready to be served as a response body. Since the picture is one flat colour, the
// bottom-up row order makes no difference to it.
std::string Png(const TempDir& folder, const std::string& name, int width, int height,
                const Color& colour) {
    const auto channel = [](float value) {
        // Adding 0.5 rounds to the nearest byte where the cast alone would cut off: 0.45 gives
        // 114.75, which becomes 115 and not 114.
        return static_cast<std::uint8_t>(value * 255.0f + 0.5f);
    };
    std::vector<std::uint8_t> rows;
    for (int i = 0; i < width * height; ++i) {
        rows.insert(rows.end(), {channel(colour.r), channel(colour.g), channel(colour.b), 255});
    }
    const std::filesystem::path file = folder / (name + ".png");
    EXPECT_TRUE(RgbaImage::FromBottomUpRows(width, height, rows).WritePng(file));
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PromoPictureTest : public MenuPicture {
protected:
    // Everything is set up in the constructor, which GoogleTest runs before SetUp and the test
    // body. The pictures are encoded before the server starts, so they are complete when the first
    // request can arrive.
    PromoPictureTest() {
        poster = Png(folder, "poster", 90, 160, kPoster);
        icon = Png(folder, "icon", 64, 64, kIcon);
        auto& routes = promoServer.Routes();
        // The feed's text is put together when it is requested, not when the route is registered.
        // The poster and the icon carry different ids in their links, which lets the test tell
        // which of the two was pressed.
        routes.Get("/feed.xml", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(
                "<promotion><games><moregames mgImgLink1=\"" + Url("/poster.png") +
                    "\" mgLinkto1=\"https://store.example/details?id=com.other.poster\"/>"
                    "<iconpromo iconimg1=\"" +
                    Url("/icon.png") +
                    "\" iconLinkto1=\"https://store.example/details?id=com.other.icon\"/>"
                    "</games></promotion>",
                "application/xml");
        });
        routes.Get("/poster.png", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(poster, "image/png");
        });
        routes.Get("/icon.png", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(icon, "image/png");
        });
        promoServer.Start();
        promoSettings.emplace(nlohmann::json{
            {"promo", {{"channel", "ChannelOne"}, {"feeds", {{"ChannelOne", Url("/feed.xml")}}}}}});
    }

    std::string Url(const std::string& path) const { return promoServer.Url(path); }

    // The route handlers read both strings through the captured this. Members are destroyed in
    // reverse order, so declaring them ahead of promoServer keeps them alive until it is gone.
    std::string poster;
    std::string icon;
    LoopbackHttpServer promoServer;
    // Optional because its contents need promoServer's address, so it is filled in the
    // constructor's body.
    std::optional<ScopedSettings> promoSettings;
};

TEST_F(PromoPictureTest, ThePromotionPageAndTheMenuIconShowTheFeedsPictures) {
    // The feed and its pictures arrive over HTTP, so the engine is ticked until the page shows and
    // not for a fixed number of frames.
    ASSERT_TRUE(TickUntil(engine, [&] { return Shown("Canvas/MenuAdPage"); }));
    ASSERT_TRUE(TakePicture("promo-page"));
    EXPECT_LE(Distance(CentreOf("Canvas/MenuAdPage/Picture"), kPoster), 8);
    // The page covers the menu from edge to edge.
    EXPECT_GT(Distance(TexelAt(10, 10), kPoster), 60);

    RecordedBrowser browser;
    ASSERT_TRUE(Press("Canvas/MenuAdPage/Picture"));
    // Comparing the whole list also proves that one press opened exactly one address.
    EXPECT_EQ(browser.opened,
              std::vector<std::string>{"https://store.example/details?id=com.other.poster"});
    ASSERT_TRUE(Press("Canvas/MenuAdPage/CloseButton"));
    EXPECT_FALSE(Shown("Canvas/MenuAdPage"));

    // The menu may have woken before the icons were ready; switched on again it shows one.
    ASSERT_TRUE(QX::AdManager::instance && QX::AdManager::instance->IconLoaded);
    At("Canvas/MainScreen/PromoIcon")->SetActive(true);
    ASSERT_TRUE(Shown("Canvas/MainScreen/PromoIcon"));
    ASSERT_TRUE(TakePicture("promo-icon"));
    EXPECT_LE(Distance(CentreOf("Canvas/MainScreen/PromoIcon"), kIcon), 8);
    ASSERT_TRUE(Press("Canvas/MainScreen/PromoIcon"));
    // The poster's address is still in the list from the first press, so only the last entry is
    // compared.
    EXPECT_EQ(browser.opened.back(), "https://store.example/details?id=com.other.icon");
}

}  // namespace
}  // namespace dv::test
