// dv_promo_feed [--port N]: serves the sample cross-promotion feed on 127.0.0.1 until stopped,
// and prints the settings that start the game against it.
#include <httplib.h>

#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "tools/promo-feed/SampleFeed.h"

// Binds a loopback port first, then builds the feed, registers its routes, prints the game's start
// settings and serves until stopped. The order matters: the feed holds absolute links, so the
// final port must be known before it is built.
int main(int argc, char** argv) {
    CLI::App app{"Serves a sample cross-promotion feed on loopback"};
    int port = 8123;
    app.add_option("--port", port, "loopback port (0: a free one)");
    CLI11_PARSE(app, argc, argv);

    httplib::Server server;
    if (port == 0) {
        // Replaces the 0 with the port actually chosen, or with a negative number on failure,
        // which is checked below.
        port = server.bind_to_any_port("127.0.0.1");
    } else if (!server.bind_to_port("127.0.0.1", port)) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    if (port < 0) {
        std::fprintf(stderr, "no free loopback port\n");
        return 1;
    }
    const std::string base = "http://127.0.0.1:" + std::to_string(port);
    const dv::tools::SampleFeed feed(base);
    server.Get("/feed.xml", [&feed](const httplib::Request&, httplib::Response& res) {
        res.set_content(feed.Xml(), "application/xml");
    });
    for (const auto& [path, png] : feed.Pictures()) {
        // The handler keeps a reference into the feed's pictures, so the feed must outlive the
        // server's listening.
        server.Get(path, [&png = png](const httplib::Request&, httplib::Response& res) {
            res.set_content(png, "image/png");
        });
    }
    server.set_logger([](const httplib::Request& req, const httplib::Response& res) {
        std::printf("%d %s\n", res.status, req.path.c_str());
        std::fflush(stdout);
    });
    std::printf("Serving the sample promotion feed at %s/feed.xml\n", base.c_str());
    std::printf(
        "Start the game with:\n  --set promo.channel=ChannelOne --set "
        "promo.feeds.ChannelOne=%s/feed.xml\n",
        base.c_str());
    // Flushed now because the next call blocks while serving.
    std::fflush(stdout);
    return server.listen_after_bind() ? 0 : 1;
}
