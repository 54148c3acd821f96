/*
 * Builds a small promotion feed in memory: the XML text and the PNG pictures it links to. The
 * constructor does all the work from a fixed table of games, and the picture map's keys are URL
 * paths, used both for the links in the XML and for the server's routes.
 */
#include "tools/promo-feed/SampleFeed.h"

#include <array>

#include "tools/promo-feed/SamplePictures.h"

namespace dv::tools {

namespace {

using Colour = SamplePictures::Colour;

// The three colours are all that sets one game's generated pictures apart from another's.
struct SampleGame {
    const char* id;  // store package id
    Colour top;
    Colour bottom;
    Colour ground;
};

// Made-up games of the studio. The last is this game itself: it shows that the game never
// promotes itself (its entry leaves the page's lists).
constexpr std::array<SampleGame, 4> kGames = {{
    {"com.dustvale.sample.canyonrun", {40, 80, 160}, {230, 140, 70}, {150, 90, 50}},
    {"com.dustvale.sample.frostline", {20, 40, 90}, {150, 200, 240}, {235, 240, 250}},
    {"com.dustvale.sample.junglerail", {30, 110, 70}, {200, 220, 120}, {60, 120, 40}},
    {"com.dustvale.game", {60, 30, 30}, {233, 184, 114}, {110, 80, 60}},
}};

std::string StoreLink(const SampleGame& game) {
    return std::string("https://play.google.com/store/apps/details?id=") + game.id;
}

// Yields a leading space and a numbered name, such as iconimg2="...". The value is written
// unescaped, so it must hold no quote, ampersand or angle bracket.
std::string Attribute(const std::string& name, int n, const std::string& value) {
    return " " + name + std::to_string(n) + "=\"" + value + "\"";
}

}  // namespace

SampleFeed::SampleFeed(const std::string& baseUrl) {
    // Both elements stay open while attributes are appended; the final assembly closes them.
    std::string moregames = "<moregames";
    std::string icons = "<iconpromo";
    for (std::size_t i = 0; i < kGames.size(); ++i) {
        const SampleGame& game = kGames[i];
        // Attribute numbers start at 1, and a game's image and link must share the same number to
        // belong together.
        const int n = static_cast<int>(i) + 1;
        const std::string poster = "/img/poster" + std::to_string(n) + ".png";
        const std::string icon = "/img/icon" + std::to_string(n) + ".png";
        pictures[poster] = SamplePictures::Poster(720, 1280, game.top, game.bottom, game.ground);
        pictures[icon] = SamplePictures::Icon(256, game.bottom, game.top);
        moregames += Attribute("mgImgLink", n, baseUrl + poster);
        // Leaves out the last game, so the icons run from 1 to 3 while the posters run from 1 to
        // 4. The link loop below repeats this condition to keep the pairs matched.
        if (i + 1 < kGames.size()) icons += Attribute("iconimg", n, baseUrl + icon);
    }
    for (std::size_t i = 0; i < kGames.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        moregames += Attribute("mgLinkto", n, StoreLink(kGames[i]));
        if (i + 1 < kGames.size()) icons += Attribute("iconLinkto", n, StoreLink(kGames[i]));
    }
    const SampleGame& wide = kGames[0];
    pictures["/img/landscape1.png"] =
        SamplePictures::Poster(1280, 720, wide.top, wide.bottom, wide.ground);
    const std::string landscape = "<landscapepromo" +
                                  Attribute("landscImgLink", 1, baseUrl + "/img/landscape1.png") +
                                  Attribute("landLinkto", 1, StoreLink(wide)) + "/>";
    xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<promotion>\n  <games>\n    " + moregames +
          "/>\n    " + icons + "/>\n    " + landscape + "\n  </games>\n</promotion>\n";
}

}  // namespace dv::tools
