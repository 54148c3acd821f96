/*
 * Presses, drags and releases a pointer on a small UI scene and checks who gets the press: the
 * button, something drawn over it, or the world. The fixture counts clicks through a listener,
 * while the shooter's shots show which presses reached the world. The single tests follow one
 * press through its life. The parameterised test adds a full-screen panel, lets each case
 * rearrange the scene, and then taps the same point.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/ui/UiScene.h"
#include "tests/ui/WorldShooter.h"

namespace dv {
namespace {

using test::Layout;

// A 400 x 200 button in the middle of a 1080 x 1920 screen, and the world's shooter.
class ButtonTest : public ::testing::Test {
protected:
    ButtonTest() {
        buttonObject->AddComponent<Image>();
        button = buttonObject->AddComponent<Button>();
        button->OnClick().AddListener([this] { ++clicks; });
        scene.engine.Tick();
    }

    // Must stay the first member: the initialiser of buttonObject already calls it, and members
    // are built in the order they are declared and destroyed in reverse.
    test::UiScene scene;
    GameObject* buttonObject = scene.AddWidget("Play", Layout::Centered({400, 200}));
    Button* button = nullptr;
    test::WorldShooter* shooter = GameObject::Create("Gun")->AddComponent<test::WorldShooter>();
    int clicks = 0;
    // The centre of the screen. The button spans 340 to 740 across and 860 to 1060 up, so
    // offButton lies well outside it.
    const Vector2 onButton{540.0f, 960.0f};
    const Vector2 offButton{100.0f, 200.0f};
};

TEST_F(ButtonTest, ClickFiresOnceOnReleaseOverTheButton) {
    scene.Press(onButton);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_TRUE(EventSystem::PointerOverUI());
    EXPECT_EQ(clicks, 0) << "a press alone does not click";
    scene.engine.Tick();
    EXPECT_TRUE(button->IsPressed());
    EXPECT_TRUE(EventSystem::PointerOverUI());

    // x = 540 + 150 = 690 is still left of the edge at 740. The release need not hit the point of
    // the press, just the same button.
    scene.Release(onButton + Vector2(150.0f, 0.0f));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_TRUE(EventSystem::PointerOverUI()) << "the release is the UI's too";
    scene.engine.RunFrames(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(shooter->shots, 0) << "the world never saw the press";
}

TEST_F(ButtonTest, ATapWithinOneFrameClicks) {
    scene.Tap(onButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(shooter->shots, 0);
}

TEST_F(ButtonTest, NoClickWhenReleasedElsewhere) {
    scene.Press(onButton);
    // The pointer leaves the button while held down. Ownership is settled at the press, so the UI
    // keeps the pointer although nothing of it lies under offButton.
    scene.Drag(offButton);
    EXPECT_TRUE(EventSystem::PointerOverUI()) << "the press still belongs to the UI";
    scene.Release(offButton);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->IsPressed());

    // Nor when pressed elsewhere and released over it.
    scene.Press(offButton);
    // This press began on empty screen, so it belongs to the world: it accounts for the one shot
    // below, and its release over the button cannot turn into a click.
    scene.Release(onButton);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(shooter->shots, 1);
}

TEST_F(ButtonTest, ANonInteractableButtonBlocksThePressButDoesNotClick) {
    // The flag stops the button's reaction but not the hit on its graphic, so the press is used up
    // here instead of passing on to the shooter.
    button->interactable = false;
    scene.Press(onButton);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_TRUE(EventSystem::PointerOverUI());
    scene.Release(onButton);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(shooter->shots, 0);
}

TEST_F(ButtonTest, APressOnEmptyScreenGoesToTheWorld) {
    scene.Press(offButton);
    EXPECT_FALSE(EventSystem::PointerOverUI());
    EXPECT_EQ(shooter->shots, 1);
    scene.Release(offButton);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ReleasingAfterTheButtonWasSwitchedOffDoesNotClick) {
    scene.Press(onButton);
    // Switched off between press and release: the button has to drop its pressed state as well as
    // the click, or it would still count as held when shown again.
    buttonObject->SetActive(false);
    scene.Release(onButton);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->IsPressed());
}

struct CoverCase {
    // Also becomes the suffix of the generated test name, for which GoogleTest wants a unique,
    // non-empty string of letters and digits.
    const char* name;
    // Changes the scene after the button and a full-screen panel drawn above it exist.
    std::function<void(test::UiScene&, GameObject& panel, GameObject& buttonObject)> arrange;
    // Expected result of one tap on the button's centre. The two values are separate because a
    // press can be blocked without a click: 0 clicks with overUI true.
    int clicks;
    bool overUI;
};

// GoogleTest finds this overload through the argument's namespace and prints the case by its name
// when a test fails.
void PrintTo(const CoverCase& coverCase, std::ostream* out) {
    *out << coverCase.name;
}

class ButtonCoverTest : public ButtonTest, public ::testing::WithParamInterface<CoverCase> {};

// The panel is added after the button, so by default it is drawn above it and covers the tapped
// point. The arrange step undoes or changes that, and a frame runs before the tap.
TEST_P(ButtonCoverTest, OnlyWhatIsActiveAndOnTopTakesThePress) {
    GameObject* panel = scene.AddWidget("Panel", Layout::Stretch());
    panel->AddComponent<Image>();
    GetParam().arrange(scene, *panel, *buttonObject);
    scene.engine.Tick();

    scene.Tap(onButton);
    EXPECT_EQ(clicks, GetParam().clicks);
    EXPECT_EQ(EventSystem::PointerOverUI(), GetParam().overUI);
    // A tap goes either to the UI or to the world, never to both, so the shot count follows from
    // overUI.
    EXPECT_EQ(shooter->shots, GetParam().overUI ? 0 : 1);
}

// Moves the panel under a canvas of its own and sets the scene's canvas to order 0, so that the
// sign of sortingOrder alone decides which is on top: -1 puts the panel below the button, 1 above
// it.
void MoveToCanvas(test::UiScene& scene, GameObject& panel, int sortingOrder) {
    GameObject* popup = GameObject::Create("PopupCanvas");
    popup->AddComponent<RectTransform>();
    popup->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    panel.GetTransform().SetParent(&popup->GetTransform());
    scene.canvas->sortingOrder = 0;
}

INSTANTIATE_TEST_SUITE_P(
    Covers, ButtonCoverTest,
    ::testing::Values(
        CoverCase{"ActivePanelAboveBlocks", [](auto&, auto&, auto&) {}, 0, true},
        CoverCase{"InactivePanelDoesNotBlock",
                  [](auto&, GameObject& panel, auto&) { panel.SetActive(false); }, 1, true},
        CoverCase{"PanelThatIsNoRaycastTargetDoesNotBlock",
                  [](auto&, GameObject& panel, auto&) {
                      panel.GetComponent<Image>()->raycastTarget = false;
                  },
                  1, true},
        CoverCase{
            "DisabledPanelImageDoesNotBlock",
            [](auto&, GameObject& panel, auto&) { panel.GetComponent<Image>()->SetEnabled(false); },
            1, true},
        CoverCase{"PanelDrawnBeforeTheButtonDoesNotBlock",
                  [](test::UiScene& scene, auto&, GameObject& button) {
                      // Re-parenting puts the button last among the canvas's children.
                      button.GetTransform().SetParent(nullptr);
                      button.GetTransform().SetParent(&scene.canvasObject->GetTransform());
                  },
                  1, true},
        CoverCase{
            "PanelOnACanvasSortedBelowDoesNotBlock",
            [](test::UiScene& scene, GameObject& panel, auto&) { MoveToCanvas(scene, panel, -1); },
            1, true},
        CoverCase{
            "PanelOnACanvasSortedAboveBlocks",
            [](test::UiScene& scene, GameObject& panel, auto&) { MoveToCanvas(scene, panel, 1); },
            0, true},
        CoverCase{"LabelOnTheButtonPassesThePressToIt",
                  [](test::UiScene& scene, GameObject& panel, GameObject& button) {
                      // With the panel out of the way, the label is the topmost thing over the
                      // button. It stretches over the whole button, so the tap surely lands on it.
                      panel.SetActive(false);
                      GameObject* label = scene.AddWidget("Label", Layout::Stretch(), &button);
                      label->AddComponent<Text>()->text = "PLAY";
                  },
                  1, true},
        CoverCase{"DisabledButtonComponentBlocksButDoesNotClick",
                  [](auto&, GameObject& panel, GameObject& button) {
                      panel.SetActive(false);
                      // Disables just the Button component. The Image on the same object stays
                      // enabled and still takes the press, hence no click but overUI true.
                      button.GetComponent<Button>()->SetEnabled(false);
                  },
                  0, true},
        CoverCase{"ButtonThePauseHoldsBlocksButDoesNotClick",
                  [](test::UiScene& scene, GameObject& panel, auto&) {
                      panel.SetActive(false);
                      // The button keeps its default pause mode here, so the pause silences it
                      // while its graphic goes on blocking the world.
                      scene.engine.SetPaused(true);
                  },
                  0, true},
        CoverCase{"AlwaysButtonClicksWhilePaused",
                  [](test::UiScene& scene, GameObject& panel, GameObject& button) {
                      panel.SetActive(false);
                      // The counterpart of the case before: this pause mode exempts the button, so
                      // the same paused engine lets the click through.
                      button.SetPauseMode(PauseMode::Always);
                      scene.engine.SetPaused(true);
                  },
                  1, true},
        CoverCase{"InactiveButtonTakesNothing",
                  [](auto&, GameObject& panel, GameObject& button) {
                      panel.SetActive(false);
                      // With both objects inactive no graphic is left under the pointer, so the
                      // tap ends up as a shot in the world.
                      button.SetActive(false);
                  },
                  0, false},
        CoverCase{"DisabledCanvasTakesNothing",
                  [](test::UiScene& scene, auto&, auto&) { scene.canvas->SetEnabled(false); }, 0,
                  false}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace dv
