#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/device/GameWindow.h"
#include "tests/device/XvfbServer.h"

namespace dv::test {

// A GameWindow of the default size on a private Xvfb; skips where Xvfb cannot start.
class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string reason;
        server = XvfbServer::Start(reason);
        if (!server) GTEST_SKIP() << reason;
        // The X server, whatever the environment chose for other tests.
        unsetenv("SDL_VIDEODRIVER");
        window = GameWindow::Open();
        ASSERT_NE(window, nullptr) << "no window on " << server->DisplayName();
    }

    // Declared first: the window closes before its X server stops.
    std::unique_ptr<XvfbServer> server;
    std::unique_ptr<GameWindow> window;
};

}  // namespace dv::test
