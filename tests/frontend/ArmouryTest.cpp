// The armoury screen of the repository's menu, entered from the boot scene, opened and pressed
// through the real input.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/storage/SavedData.h"
#include "engine/ui/Button.h"
#include "game/frontend/ShopItem.h"
#include "game/profile/Controller.h"
#include "tests/frontend/MenuFixture.h"

namespace dv::test {
namespace {

using QX::Controller;
using QX::ShopItem;

constexpr const char* kScreen = "Canvas/ArmouryScreen";
// The path prefixes that get a weapon name appended are std::string, so a plain + joins them.
// kScreen is a bare pointer and has to be wrapped in std::string before a literal can be added to
// it.
const std::string kBasicCards = "Canvas/ArmouryScreen/Pages/Basic/Cards/";
const std::string kModels = "Canvas/ArmouryScreen/Pages/Basic/Turntable/";
const std::string kRandomUnlock = "Canvas/ArmouryScreen/RandomUnlock";
constexpr const char* kCashText = "Canvas/TopBar/Cash/CashText";
// The weapons of the basic tab in card order; Dagger, Kunai and Cleaver are locked behind cash
// or gold, Hatchet behind three videos.
const std::vector<std::string> kWeapons = {"Knife", "Dagger",  "Hatchet",
                                           "Kunai", "Cleaver", "Bazooka"};
// Indices into kWeapons: 1 is Dagger, 3 is Kunai, 4 is Cleaver. The two lists have to stay in
// step, because a weapon inserted earlier in kWeapons would shift what these numbers mean.
const std::vector<int> kRandomCandidates = {1, 3, 4};

// Drives the armoury through its scene paths and reads the outcome from three places: what is
// shown, the saved keys and the profile's cash. The helpers that act return bool, so a test can
// wrap them in ASSERT_TRUE and stop at the first step that fails.
class ArmouryTest : public MenuFixture {
protected:
    // The menu's armoury button, on the main screen.
    bool OpenArmoury() {
        if (!Press("Canvas/MainScreen/ArmouryButton")) return false;
        Frames(1);
        return Shown(kScreen);
    }
    // The top bar's back button, to the main screen.
    bool CloseArmoury() {
        if (!Press("Canvas/TopBar/BackButton")) return false;
        return !Shown(kScreen);
    }
    // Starts the app with CASH and opens the armoury.
    bool OpenWithCash(int cash) {
        // The order matters: the profile is reached once the app has booted, and the cash has to
        // be in place before the armoury opens, because tests check the random-unlock button
        // against it straight after opening.
        if (!BootToMenu()) return false;
        Controller::Instance->SetCash(cash);
        return OpenArmoury();
    }

    bool PressCard(int index) {
        // INDEX has to be 0 to 5. The lookup in kWeapons is unchecked, and the cast would turn a
        // negative index into a huge one.
        return Press(kBasicCards + kWeapons[static_cast<std::size_t>(index)]);
    }
    bool Framed(int index) {
        // The frame marks the equipped weapon, and during a random unlock it also marks the
        // candidate being flashed, so a framed card is not proof of an equipped weapon.
        return Shown(kBasicCards + kWeapons[static_cast<std::size_t>(index)] + "/SelectedImage");
    }
    bool ModelShown(int index) {
        return Shown(kModels + kWeapons[static_cast<std::size_t>(index)]);
    }
    std::string PriceText(int index) {
        return TextAt(kBasicCards + kWeapons[static_cast<std::size_t>(index)] +
                      "/PriceParentObj/PriceText");
    }
    // Looks the button up again on each call, so no test keeps a reference to it across a restart
    // or a scene load.
    Button& RandomUnlock() { return *At<Button>(kRandomUnlock); }
    // A key that was never written reads as 0 and counts as locked; a weapon is owned only when
    // the saved value is exactly 1.
    static bool Owned(int index) { return SavedData::GetInt(ShopItem::UnlockedKey(index), 0) == 1; }
    // The weapon both keys name, or -1 when they disagree.
    static int Equipped() {
        // Both keys fall back to 0, so a save without them reports the Knife. With 3 and 3 the
        // result is 3; with 3 and 0 it is -1, which matches no index a test expects.
        const int equipped = SavedData::GetInt("EquippedBasicItem", 0);
        return SavedData::GetInt("SelectedBasicItem", 0) == equipped ? equipped : -1;
    }
    // The random-unlock candidates that are owned now.
    static std::vector<int> OwnedCandidates() {
        std::vector<int> owned;
        for (const int index : kRandomCandidates) {
            if (Owned(index)) owned.push_back(index);
        }
        return owned;
    }
    // Degrees the object at PATH faces about the vertical, from +z toward +x.
    float Yaw(std::string_view path) {
        // A forward of (0, 0, 1) gives 0 degrees and (1, 0, 0) gives 90. The result jumps from 180
        // to -180 halfway round, so two readings have to be compared through Turned and not by
        // subtraction.
        const Vector3 forward = At(path)->GetTransform().Forward();
        return glm::degrees(std::atan2(forward.x, forward.z));
    }
    // Exactly the weapon INDEX is shown framed and on the turntable.
    void ExpectOnlySelected(int index) {
        // Walks all the weapons instead of looking at INDEX alone, so a frame or model left over
        // from the earlier selection fails too. EXPECT keeps the loop going, and the weapon's name
        // tells which card was wrong.
        for (int i = 0; i < static_cast<int>(kWeapons.size()); ++i) {
            EXPECT_EQ(Framed(i), i == index) << kWeapons[static_cast<std::size_t>(i)];
            EXPECT_EQ(ModelShown(i), i == index) << kWeapons[static_cast<std::size_t>(i)];
        }
    }
};

// The two cases sit on either side of the threshold. 299 cash would cover the price of 250 and
// still has to be refused, so the threshold and the price are separate rules.
TEST_F(ArmouryTest, RandomUnlockIsUsableFromThreeHundredCashAndCostsTwoHundredFifty) {
    struct Case {
        int cash;
        bool usable;
    };
    bool first = true;
    for (const Case c : {Case{299, false}, Case{300, true}}) {
        SCOPED_TRACE(c.cash);
        ASSERT_TRUE(first ? BootToMenu() : Restart());
        first = false;
        Controller::Instance->SetCash(c.cash);
        ASSERT_TRUE(OpenArmoury());
        ASSERT_TRUE(Shown(kRandomUnlock));
        EXPECT_EQ(RandomUnlock().interactable, c.usable);
        // Read after the cash is set and the armoury is open, so a later difference could come
        // only from the unlock.
        const int xp = Controller::Instance->Xps();
        // Press has to succeed in the 299 case as well, where the button is not interactable. Its
        // result therefore does not show that the click was acted on; the checks below do.
        ASSERT_TRUE(Press(kRandomUnlock));
        // Twenty flashes of 0.1 s take 2 s; the extra half second leaves room for the grant at the
        // end.
        Seconds(2.5f);
        if (!c.usable) {
            EXPECT_TRUE(OwnedCandidates().empty());
            EXPECT_EQ(Controller::Instance->Cash(), 299);
            continue;
        }
        const std::vector<int> owned = OwnedCandidates();
        // This has to be an ASSERT, because owned[0] is read below and an empty list would make
        // that undefined.
        ASSERT_EQ(owned.size(), 1u) << "one weapon is drawn";
        EXPECT_EQ(Equipped(), owned[0]) << "an unlocked weapon is equipped at once";
        ExpectOnlySelected(owned[0]);
        EXPECT_TRUE(
            Shown(kBasicCards + kWeapons[static_cast<std::size_t>(owned[0])] + "/IconImage"));
        EXPECT_FALSE(
            Shown(kBasicCards + kWeapons[static_cast<std::size_t>(owned[0])] + "/LockImage"));
        // 300 - 250 = 50, which is under the threshold again, so the button has to switch itself
        // off without the screen being reopened.
        EXPECT_EQ(Controller::Instance->Cash(), 50);
        EXPECT_EQ(TextAt(kCashText), "50");
        EXPECT_FALSE(RandomUnlock().interactable) << "50 cash left";
        EXPECT_EQ(Controller::Instance->Xps(), xp) << "the unlock pays without the spend XP";
    }
}

// At 60 frames a second, 20 flashes of 0.1 s are 120 frames. The loop checks frames 1 to 119, in
// which nothing may be owned yet, and the single frame after it has to bring the weapon.
TEST_F(ArmouryTest, TheUnlockFlashesOneCandidateAtATimeForTwentyTenthsOfASecond) {
    ASSERT_TRUE(OpenWithCash(1000));
    ASSERT_TRUE(Press(kRandomUnlock));
    EXPECT_FALSE(RandomUnlock().interactable) << "one animation at a time";
    for (int frame = 1; frame < 120; ++frame) {
        Frames(1);
        int framed = 0;
        // Counts the frames of the candidates alone. The equipped Knife is not among them and is
        // checked separately below, so two cards are framed at any moment of the animation.
        for (const int index : kRandomCandidates) framed += Framed(index) ? 1 : 0;
        ASSERT_EQ(framed, 1) << "frame " << frame;
        ASSERT_TRUE(OwnedCandidates().empty()) << "frame " << frame;
        ASSERT_TRUE(Framed(0)) << "the equipped knife keeps its frame";
    }
    Frames(1);
    EXPECT_EQ(OwnedCandidates().size(), 1u) << "after 20 flashes of 0.1 s";
    EXPECT_EQ(Controller::Instance->Cash(), 750);
    EXPECT_TRUE(RandomUnlock().interactable) << "750 cash still cover another";
}

TEST_F(ArmouryTest, WithOneCandidateLeftTheButtonHidesAndTheLastWeaponIsStillUnlocked) {
    // Two of the three candidates are saved as owned before the app starts. That leaves index 4 as
    // the sole possible draw, so the test can name the result although the draw is random.
    SavedData::SetInt(ShopItem::UnlockedKey(1), 1);
    SavedData::SetInt(ShopItem::UnlockedKey(3), 1);
    ASSERT_TRUE(OpenWithCash(1000));
    ASSERT_TRUE(Shown(kRandomUnlock));
    ASSERT_TRUE(Press(kRandomUnlock));
    EXPECT_FALSE(Shown(kRandomUnlock)) << "hidden at the click";
    Seconds(2.1f);
    EXPECT_TRUE(Owned(4));
    EXPECT_EQ(Equipped(), 4);
    EXPECT_EQ(Controller::Instance->Cash(), 750);
    // Pressing the tab makes the page decide again whether to show the button, so this catches a
    // button that was hidden by the click and would come back on a refresh.
    ASSERT_TRUE(Press("Canvas/ArmouryScreen/Tabs/BasicTab"));
    EXPECT_FALSE(Shown(kRandomUnlock)) << "no candidate is left to draw";
}

TEST_F(ArmouryTest, AnAdvertLockedWeaponUnlocksEquippedOnItsThirdVideo) {
    ASSERT_TRUE(OpenWithCash(100));
    constexpr int kHatchet = 2;
    EXPECT_EQ(PriceText(kHatchet), "0/3");
    struct Step {
        bool watched;  // to its end, else closed before the reward
        const char* shown;
    };
    // The steps build on each other: one finished video gives 1/3, a closed one leaves it there,
    // and the next finished one gives 2/3. The third reward is kept for the end of the test.
    const Step steps[] = {{true, "1/3"}, {false, "1/3"}, {true, "2/3"}};
    for (const Step& step : steps) {
        ASSERT_TRUE(PressCard(kHatchet));
        ASSERT_TRUE(step.watched ? WatchAdvertToTheEnd() : CloseAdvertEarly());
        EXPECT_EQ(PriceText(kHatchet), step.shown);
        EXPECT_EQ(SavedData::GetString("RewardedAdPlacement"), "ShopItem2Unlock");
        EXPECT_FALSE(Owned(kHatchet));
        EXPECT_EQ(Equipped(), 0);
        // The next video loads once this one has closed.
        Frames(2);
    }
    // The count is saved: it is shown again when the armoury opens again.
    ASSERT_TRUE(CloseArmoury());
    ASSERT_TRUE(OpenArmoury());
    EXPECT_EQ(PriceText(kHatchet), "2/3");

    // Set after the armoury has been reopened, because opening it clears the key. The 0 expected
    // below can then come only from the weapon being equipped by the third video.
    SavedData::SetInt("SpecialWeapon", 2);
    ASSERT_TRUE(PressCard(kHatchet));
    ASSERT_TRUE(WatchAdvertToTheEnd());
    EXPECT_TRUE(Owned(kHatchet));
    EXPECT_EQ(SavedData::GetInt(ShopItem::AdsWatchedKey(kHatchet), 0), 3);
    EXPECT_EQ(Equipped(), kHatchet);
    // The fallback of -1 tells a stored 0 from a key that is missing.
    EXPECT_EQ(SavedData::GetInt("SpecialWeapon", -1), 0);
    ExpectOnlySelected(kHatchet);
    EXPECT_FALSE(Shown(kBasicCards + "Hatchet/PriceParentObj"));
    EXPECT_FALSE(Shown(kBasicCards + "Hatchet/LockImage"));
    EXPECT_TRUE(Shown(kBasicCards + "Hatchet/IconImage"));
}

TEST_F(ArmouryTest, WithNoVideoToShowAnAdvertLockedWeaponCountsNothing) {
    UseAdverts(0.0);
    ASSERT_TRUE(OpenWithCash(100));
    constexpr int kHatchet = 2;
    ASSERT_TRUE(PressCard(kHatchet));
    Frames(2);
    EXPECT_FALSE(AdvertShowing());
    EXPECT_EQ(toast.ShownText(), "Reward is not Loaded yet");
    EXPECT_EQ(PriceText(kHatchet), "0/3");
    // The placement is saved although no video plays, so its presence says nothing about a reward
    // having been given.
    EXPECT_EQ(SavedData::GetString("RewardedAdPlacement"), "ShopItem2Unlock");
    EXPECT_FALSE(Owned(kHatchet));
}

TEST_F(ArmouryTest, OpeningTheArmouryAndEquippingClearTheSpecialWeapon) {
    constexpr int kKunai = 3;
    SavedData::SetInt(ShopItem::UnlockedKey(kKunai), 1);
    SavedData::SetInt("SpecialWeapon", 3);
    ASSERT_TRUE(BootToMenu());
    // Shows that booting leaves the key alone, so the 0 read after OpenArmoury is the work of the
    // opening.
    EXPECT_EQ(SavedData::GetInt("SpecialWeapon", -1), 3) << "the menu alone keeps the reward";
    ASSERT_TRUE(OpenArmoury());
    EXPECT_EQ(SavedData::GetInt("SpecialWeapon", -1), 0);
    ExpectOnlySelected(0);

    // The opening has already set the key to 0. Without a new nonzero value here, the check after
    // the press would pass even if equipping did not touch it.
    SavedData::SetInt("SpecialWeapon", 1);
    ASSERT_TRUE(PressCard(kKunai));
    // Reads both keys with a fallback of -1 instead of using Equipped, so each has to have been
    // written by the press.
    EXPECT_EQ(SavedData::GetInt("EquippedBasicItem", -1), kKunai);
    EXPECT_EQ(SavedData::GetInt("SelectedBasicItem", -1), kKunai);
    EXPECT_EQ(SavedData::GetInt("SpecialWeapon", -1), 0);
    ExpectOnlySelected(kKunai);
    EXPECT_FALSE(AdvertShowing());
    EXPECT_EQ(RewardedShown(), 0);
}

TEST_F(ArmouryTest, ALockedCashOrGoldWeaponIgnoresItsCard) {
    // 5000 is far more than the 250 of a random unlock, so a card that does nothing is not being
    // refused for lack of cash.
    ASSERT_TRUE(OpenWithCash(5000));
    for (const int index : kRandomCandidates) {
        ASSERT_TRUE(PressCard(index));
        Frames(2);
        EXPECT_FALSE(Owned(index)) << kWeapons[static_cast<std::size_t>(index)];
    }
    // Checked once after the loop, since an advert counted, a weapon equipped or cash taken by one
    // of the three presses would still show here.
    EXPECT_FALSE(AdvertShowing());
    EXPECT_EQ(RewardedShown(), 0);
    EXPECT_EQ(Equipped(), 0);
    EXPECT_EQ(Controller::Instance->Cash(), 5000);
}

TEST_F(ArmouryTest, TheSpecialTabNeverShowsTheRandomUnlock) {
    ASSERT_TRUE(OpenWithCash(1000));
    const std::string tabs = std::string(kScreen) + "/Tabs/";
    const std::string pages = std::string(kScreen) + "/Pages/";
    // With 1000 cash and three candidates left, the basic tab would offer the button, so its
    // absence here is due to the tab.
    ASSERT_TRUE(Press(tabs + "SpecialTab"));
    EXPECT_FALSE(Shown(kRandomUnlock));
    EXPECT_TRUE(Shown(pages + "Special"));
    EXPECT_FALSE(Shown(pages + "Basic"));
    EXPECT_TRUE(Shown(tabs + "SpecialTab/Selected"));
    EXPECT_FALSE(Shown(tabs + "BasicTab/Selected"));

    ASSERT_TRUE(Press(tabs + "BasicTab"));
    EXPECT_TRUE(Shown(kRandomUnlock));
    EXPECT_TRUE(Shown(pages + "Basic"));
    EXPECT_TRUE(Shown(tabs + "BasicTab/Selected"));

    // Every cash and gold weapon owned: the basic tab has nothing left to draw either.
    ASSERT_TRUE(Press(tabs + "SpecialTab"));
    // The keys are written straight to the save while the special tab is open, and the screen is
    // not told. The next press on the basic tab has to read ownership again to hide the button.
    for (const int index : kRandomCandidates) SavedData::SetInt(ShopItem::UnlockedKey(index), 1);
    ASSERT_TRUE(Press(tabs + "BasicTab"));
    EXPECT_FALSE(Shown(kRandomUnlock));
}

TEST_F(ArmouryTest, TheCashVideoPaysAndMayMakeTheRandomUnlockUsable) {
    ASSERT_TRUE(OpenWithCash(200));
    const std::string button = std::string(kScreen) + "/FreeCashVideo";
    ASSERT_TRUE(Press(button));
    ASSERT_TRUE(CloseAdvertEarly());
    EXPECT_EQ(Controller::Instance->Cash(), 200);
    EXPECT_FALSE(RandomUnlock().interactable);

    // Gives the next video time to load; the button is pressed again right after.
    Frames(2);
    ASSERT_TRUE(Press(button));
    ASSERT_TRUE(WatchAdvertToTheEnd());
    EXPECT_EQ(SavedData::GetString("RewardedAdPlacement"), "FreeCash100");
    EXPECT_EQ(Controller::Instance->Cash(), 300);
    EXPECT_EQ(TextAt(kCashText), "300");
    // 200 + 100 = 300 is exactly the threshold, so the reward has to refresh the button on the
    // open screen as well as the cash text.
    EXPECT_TRUE(RandomUnlock().interactable);
}

// How far the yaw went from BEFORE to AFTER, in -180..180.
float Turned(float before, float after) {
    // Adding 540, a full turn plus a half, keeps the value positive for two yaws from Yaw, as fmod
    // would otherwise keep a minus sign. From 170 to -160: -330 + 540 = 210, less 180 gives 30. A
    // turn of more than 180 degrees is read as the shorter way round, so 200 comes out as -160.
    float turn = std::fmod(after - before + 540.0f, 360.0f) - 180.0f;
    // An exact half turn lands on -180 whichever way it went, and is reported as 180.
    return turn == -180.0f ? 180.0f : turn;
}

TEST_F(ArmouryTest, TheBasicTurntableSpinsOnItsOwnAndFollowsADrag) {
    ASSERT_TRUE(OpenWithCash(100));
    const std::string turntable = std::string(kScreen) + "/Pages/Basic/Turntable";
    float before = Yaw(turntable);
    Seconds(1.0f);
    EXPECT_NEAR(Turned(before, Yaw(turntable)), -30.0f, 0.01f) << "30 degrees a second";

    // Down, three frames of 10 px to the right, up: -4 degrees a pixel while it moves, the
    // spin of its own on the frames that do not.
    before = Yaw(turntable);
    Drag({270.0f, 700.0f}, {10.0f, 0.0f}, 3);
    // Three frames of 10 px at -4 degrees make -120, and the down and up frames add 30 / 60 = 0.5
    // degrees each in the same direction: -121 in all, still under the half turn that Turned can
    // tell apart.
    EXPECT_NEAR(Turned(before, Yaw(turntable)), -120.0f - 2.0f * 0.5f, 0.01f);
}

TEST_F(ArmouryTest, TheSpecialShowcaseSpinsFasterAfterADragAndTurnsBackWhenItsModelIsDragged) {
    ASSERT_TRUE(OpenWithCash(100));
    ASSERT_TRUE(Press(std::string(kScreen) + "/Tabs/SpecialTab"));
    const std::string showcase = std::string(kScreen) + "/Pages/Special/Showcase";
    float before = Yaw(showcase);
    Seconds(1.0f);
    EXPECT_NEAR(Turned(before, Yaw(showcase)), 30.0f, 0.01f);

    // A drag to the right beside the model: 5 px a frame make it 150 degrees a second, for good.
    Drag({40.0f, 800.0f}, {5.0f, 0.0f}, 2);
    // Read again after the drag, so the second measured holds the lasting spin and none of the
    // turning done while dragging.
    before = Yaw(showcase);
    Seconds(1.0f);
    EXPECT_NEAR(Turned(before, Yaw(showcase)), 150.0f, 0.01f);

    // A drag to the left that starts on the model turns it the other way.
    const Vector3 onScreen = At<Camera>(std::string(kScreen) + "/WeaponStage/StageCamera")
                                 ->WorldToScreenPoint(At(showcase)->GetTransform().Position());
    // Starts at the showcase's position as the stage's own camera projects it, since that is where
    // the model appears on the screen. The same 5 px a frame to the left gives the same speed with
    // the sign reversed.
    Drag({onScreen.x, onScreen.y}, {-5.0f, 0.0f}, 2);
    before = Yaw(showcase);
    Seconds(1.0f);
    EXPECT_NEAR(Turned(before, Yaw(showcase)), -150.0f, 0.01f);
}

}  // namespace
}  // namespace dv::test
