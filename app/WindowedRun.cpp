#include "app/WindowedRun.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "app/AutoplayRun.h"
#include "app/GameSession.h"
#include "engine/audio/OpenAlDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WallClock.h"
#include "engine/device/Display.h"
#include "engine/device/FramePacer.h"
#include "engine/device/GameWindow.h"
#include "engine/device/WindowEvents.h"
#include "engine/render/GlRenderer.h"

namespace dv::app {

bool WindowedRun::DisplayAvailable() {
    return Display::Available();
}

std::optional<int> WindowedRun::Play(const AppOptions& options) {
    // The window outlives the session: the GL renderer goes while its context is current.
    const std::unique_ptr<GameWindow> window = GameWindow::Open();
    if (!window) return std::nullopt;
    // The display can go between the probe and the window (an X server resetting as its last
    // client left): SDL then falls back to a driver nobody sees.
    if (!Display::ShowsWindows(window->DriverName())) {
        spdlog::warn("The window opened on SDL's '{}' driver, which shows nothing",
                     window->DriverName());
        return std::nullopt;
    }
    const PixelSize drawable = window->DrawableSize();
    GameSession session(options);
    session.UseClock(std::make_unique<WallClock>());
    session.UseRenderer(std::make_unique<GlRenderer>(), drawable.width, drawable.height);
    session.UseAudioDevice(std::make_unique<OpenAlDevice>());
    std::string error;
    if (!session.Start(error)) {
        std::fprintf(stderr, "dustvale: %s\n", error.c_str());
        return 2;
    }
    Engine& engine = session.GetEngine();
    WindowEvents events(*window);
    events.ApplyDrawableSize(engine);
    events.SetFocusHandler([&engine](bool focused) {
        spdlog::info("Window {} the focus", focused ? "got" : "lost");
        engine.SendApplicationPause(!focused);
    });
    FramePacer pacer;
    if (options.autoplay) {
        // The built-in player in a window: a demo to watch, paced like a person's game.
        AutoplayRun run(engine, AutoplaySkill::FromSettings(options.bot));
        run.AfterEachFrame([&] {
            window->SwapBuffers();
            pacer.Wait();
            events.Pump(engine);
        });
        return run.Play(options.level, *options.autoplay, options.seed, std::cout);
    }
    int frame = 0;
    while (!engine.IsQuitRequested() && (!options.frames || frame < *options.frames)) {
        events.Pump(engine);
        if (engine.IsQuitRequested()) break;
        engine.Tick();
        window->SwapBuffers();
        pacer.Wait();
        ++frame;
    }
    spdlog::info("Ran {} frames in a window; scene '{}'", frame, engine.Scenes().Active().Name());
    return 0;
}

}  // namespace dv::app
