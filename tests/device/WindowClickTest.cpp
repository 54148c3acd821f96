#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/GameWindow.h"
#include "engine/device/WindowEvents.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiOverlay.h"
#include "game/frontend/MainMenuManager.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/gameplay/InputUIHandler.h"
#include "game/gameplay/PlayerController.h"
#include "game/opponents/EnemyController.h"
#include "tests/device/Xdotool.h"
#include "tests/device/XvfbServer.h"
#include "tests/support/ContentLevelFixture.h"

namespace dv {
namespace {

// Generous limits: every frame is drawn by software GL into the window.
constexpr int kFramesToAim = 300;
constexpr int kFramesToHit = 300;
// The splash or a loading screen's bar, drawn by software GL.
constexpr int kFramesToLoad = 600;
constexpr int kFocusPolls = 100;
constexpr int kFocusPollMs = 50;
// The layers the game's shot sees (the player's body is on "Ignore Raycast").
constexpr LayerMask kShotLayers = LayerMask::DefaultRaycastLayers();

// Level index 0 played as the windowed client plays it: a real window on a private X server,
// the GL renderer with the UI drawing into it, the window's SDL events fed to the engine before
// every frame (a lost focus among them pauses the level), a buffer swap after it. Input comes
// only from the X server.
class WindowClickTest : public test::ContentLevelFixture {
protected:
    void SetUp() override {
        std::string reason;
        server = test::XvfbServer::Start(reason);
        if (!server) GTEST_SKIP() << reason;
        if (!test::Xdotool::Installed()) GTEST_SKIP() << "xdotool is not installed";
        // The X server, whatever the environment chose for other tests.
        unsetenv("SDL_VIDEODRIVER");
        window = GameWindow::Open();
        ASSERT_NE(window, nullptr) << "no window on " << server->DisplayName();
        RenderSystem& render = *engine.GetSystem<RenderSystem>();
        render.SetRenderer(std::make_unique<GlRenderer>());
        UiOverlay::Attach(render);
        events = std::make_unique<WindowEvents>(*window);
        events->ApplyDrawableSize(engine);
        // Focused before the level starts, so that no focus change can pause it later.
        ASSERT_TRUE(test::Xdotool::MapAndFocus(*window));
        ASSERT_TRUE(WaitForKeyboardFocus()) << "SDL never saw the window get the focus";
    }

    void TearDown() override {
        // The GL renderer goes while the window's context is alive and current.
        if (window) engine.GetSystem<RenderSystem>()->SetRenderer(nullptr).reset();
        events.reset();
        window.reset();
        server.reset();
    }

    bool WaitForKeyboardFocus() {
        for (int poll = 0; poll < kFocusPolls; ++poll) {
            // SDL applies an X focus change a moment after it arrives, while it pumps events.
            SDL_WaitEventTimeout(nullptr, kFocusPollMs);
            events->Pump(engine);
            if (SDL_GetKeyboardFocus() == window->Native()) return true;
        }
        return false;
    }

    // One frame of the windowed client: events, the engine's frame, the swap.
    void Frame() {
        events->Pump(engine);
        engine.Tick();
        window->SwapBuffers();
    }

    // Runs frames until DONE, at most LIMIT of them; DONE's last answer.
    bool FramesUntil(int limit, const std::function<bool()>& done) {
        for (int frame = 0; frame < limit && !done(); ++frame) Frame();
        return done();
    }

    static bool PlayerWaitsAtFirstStop() {
        const QX::GamePlayManager* level = QX::GamePlayManager::Instance.Get();
        const auto* player = Object::FindObjectOfType<QX::PlayerController>();
        return level != nullptr && level->currentGameState == QX::GameState::Playing &&
               player != nullptr && !player->followOnPath && player->StoppedTrigger == 0;
    }

    // PIXEL is in the window and the shot's ray through it meets SOLDIER before anything else.
    static bool InClearLine(const Vector2& pixel, const Transform& soldier) {
        const Camera* camera = Camera::Main();
        if (camera == nullptr || pixel.x < 0.0f || pixel.y < 0.0f ||
            pixel.x >= static_cast<float>(kScreenWidth) ||
            pixel.y >= static_cast<float>(kScreenHeight))
            return false;
        RaycastHit hit;
        return Physics::Raycast(camera->ScreenPointToRay(pixel), hit, Physics::kInfinity,
                                kShotLayers) &&
               hit.gameObject->GetTransform().IsChildOf(soldier);
    }

    // Clicks the X server's pointer at PIXEL (bottom-left origin, drawable pixels).
    bool ClickAt(const Vector2& pixel) const {
        const PixelSize drawable = window->DrawableSize();
        const PixelSize units = window->WindowSize();
        const float unitsPerPixel =
            static_cast<float>(units.width) / static_cast<float>(drawable.width);
        const int x = static_cast<int>(std::lround(pixel.x * unitsPerPixel));
        const int y = static_cast<int>(
            std::lround((static_cast<float>(drawable.height) - pixel.y) * unitsPerPixel));
        return test::Xdotool::ClickAt(*window, x, y);
    }

    // Declared first: the window closes before its X server stops.
    std::unique_ptr<test::XvfbServer> server;
    std::unique_ptr<GameWindow> window;
    std::unique_ptr<WindowEvents> events;
};

TEST_F(WindowClickTest, AnXClickOnTheFirstSoldiersChestSpendsARoundAndHitsIt) {
    ASSERT_TRUE(LoadAt(0));
    const GameObject* level = QX::GamePlayManager::Instance->Levels[0].Get();
    ASSERT_NE(level, nullptr);
    const Transform* soldier = level->GetTransform().Find("Group0/Soldier1");
    ASSERT_NE(soldier, nullptr);
    const Transform* chest = soldier->Find("Hips/Spine");
    ASSERT_NE(chest, nullptr);
    const auto* enemy = soldier->GetGameObject().GetComponent<QX::EnemyController>();
    const auto* hud = On<QX::InputUIHandler>("GamePlayPanel");
    ASSERT_NE(enemy, nullptr);
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->BulletCountText);

    ASSERT_TRUE(FramesUntil(kFramesToAim, [&] {
        return PlayerWaitsAtFirstStop() && InClearLine(ScreenPointOf(chest->Position()), *soldier);
    })) << "the player never waited at its first stop with the soldier in a clear line";
    ASSERT_EQ(hud->bulletCount, 5);
    ASSERT_EQ(enemy->totalHealth, 100.0f);

    const Vector2 aim = ScreenPointOf(chest->Position());
    ASSERT_TRUE(ClickAt(aim));
    EXPECT_TRUE(FramesUntil(kFramesToHit,
                            [&] { return hud->bulletCount < 5 && enemy->totalHealth < 100.0f; }));

    // The click came through the window where it was aimed, not from anywhere else.
    EXPECT_NEAR(Input::MousePosition().x, aim.x, 1.0f);
    EXPECT_NEAR(Input::MousePosition().y, aim.y, 1.0f);
    EXPECT_EQ(hud->bulletCount, 4);
    EXPECT_EQ(hud->BulletCountText->text, "x4");
    EXPECT_LT(enemy->totalHealth, 100.0f) << "the knife reached the soldier";
}

TEST_F(WindowClickTest, APlainStartReachesTheMenuAndAClickOnPlayStartsTheFirstLevel) {
    std::string error;
    ASSERT_TRUE(LoadContentScene("Boot", &error)) << error;
    // The splash hands over by itself, and the menu's components start a frame later.
    ASSERT_TRUE(
        FramesUntil(kFramesToLoad, [] { return QX::MainMenuManager::Current() != nullptr; }));
    Frame();
    const GameObject* canvas = GameObject::Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    const Transform* play = canvas->GetTransform().Find("MainScreen/PlayButton");
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(play->GetGameObject().ActiveInHierarchy());
    const Rect button = play->GetGameObject().GetComponent<RectTransform>()->ScreenRect();

    ASSERT_TRUE(ClickAt(button.Center()));
    EXPECT_TRUE(FramesUntil(kFramesToLoad, [] {
        return static_cast<bool>(QX::GamePlayManager::Instance);
    })) << "the loading screen never started the level";
    ASSERT_TRUE(QX::GamePlayManager::Instance);
    EXPECT_EQ(QX::GamePlayManager::Instance->currentLvl, 0);
    EXPECT_EQ(QX::GamePlayManager::Instance->LvlNo, 1);
}

}  // namespace
}  // namespace dv
