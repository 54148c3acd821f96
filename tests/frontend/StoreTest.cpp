// The store screen of the repository's menu, entered from the boot scene, opened and pressed
// through the real input, on a real profile file that a restart reopens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/storage/SavedData.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/frontend/MainMenuManager.h"
#include "game/frontend/SaveCoinStartingPos.h"
#include "game/frontend/UiMotion.h"
#include "game/profile/Controller.h"
#include "tests/frontend/MenuFixture.h"
#include "tests/support/LogCapture.h"

namespace dv::test {
namespace {

using QX::Controller;
using QX::PackType;
using QX::PriceType;

const std::string kStoreScreen = "Canvas/StoreScreen";
// Ends in a slash so that a slot's name can be appended directly.
const std::string kSlots = "Canvas/StoreScreen/Packs/Content/";
const std::string kStoreDialog = "Canvas/Dialog";
const std::string kStoreGift = "Canvas/StoreScreen/Offers/FreeGift";
const std::string kShopGift = "Canvas/ArmouryScreen/FreeGift";
const std::string kGoldText = "Canvas/TopBar/Gold/GoldText";

// Drives the store through presses on named objects. Most helpers return false when a press or the
// expected screen is missing, so tests wrap them in ASSERT_TRUE and stop at the first step that
// went wrong.
class StoreTest : public MenuFixture {
protected:
    // Opens the screen whose button on the main screen is BUTTON ("StoreButton"), from the main
    // screen or through the top bar's back button from another.
    bool OpenFromMain(const std::string& button, const std::string& root) {
        // The back button is pressed only when the main screen is not showing. One press has to
        // lead there, because the next line needs a button of the main screen.
        if (!Shown("Canvas/MainScreen") && !Press("Canvas/TopBar/BackButton")) return false;
        if (!Press("Canvas/MainScreen/" + button)) return false;
        // Gives the opened screen one frame before it is looked at.
        Frames(1);
        return Shown(root);
    }
    bool OpenStore() { return OpenFromMain("StoreButton", kStoreScreen); }
    bool OpenArmoury() { return OpenFromMain("ArmouryButton", "Canvas/ArmouryScreen"); }
    bool BackToMain() { return Press("Canvas/TopBar/BackButton") && Shown("Canvas/MainScreen"); }
    bool LoadAndOpenStore() { return BootToMenu() && OpenStore(); }

    // Scrolls the pack list so that SLOT sits in the middle of its view, then taps it.
    bool PressSlot(const std::string& slot) {
        auto& list = *At<ScrollRect>(kStoreScreen + "/Packs");
        const Rect view = At<RectTransform>(kStoreScreen + "/Packs")->GetRect();
        const Rect items = list.content->GetRect();
        const Rect item = At<RectTransform>(kSlots + slot)->GetRect();
        // Distance from the content's top edge down to the slot's centre; y grows upwards, so the
        // top edge is the rectangle's maximum.
        const float fromTop = items.Max().y - (item.y + item.height * 0.5f);
        // The part of the content that does not fit the view, which is the whole scrolling range.
        // The content has to be taller than the view, or the division below breaks down.
        const float hidden = items.height - view.height;
        // Position 1 is the top of the list and 0 the bottom. With a view of 400, content of 1000
        // and a slot centred 500 below the top, (500 - 200) / 600 = 0.5, so the list goes to 0.5.
        // A slot within half a view of either end gives a value outside 0 to 1 and cannot be
        // centred.
        list.SetVerticalNormalizedPosition(1.0f - (fromTop - view.height * 0.5f) / hidden);
        Frames(1);
        // Read again because scrolling moved the slot. The check asks only that it lies wholly
        // inside the view, which also suits slots near the ends of the list.
        const Rect shown = At<RectTransform>(kSlots + slot)->GetRect();
        EXPECT_TRUE(view.Contains(shown.Min()) && view.Contains(shown.Max())) << slot;
        return Press(kSlots + slot);
    }
    std::string SlotPrice(const std::string& slot) {
        return TextAt(kSlots + slot + "/PriceTag/Price");
    }
    std::string SlotReward(const std::string& slot) { return TextAt(kSlots + slot + "/Reward"); }
    std::string DialogText(const char* part) {
        return At<Text>(kStoreDialog + "/" + part)->PlainText();
    }
    // The gift's button and the button of its first child are both usable, or both not.
    bool GiftUsable(const std::string& gift) {
        const bool outer = At<Button>(gift)->interactable;
        EXPECT_EQ(At<Button>(gift + "/Claim")->interactable, outer) << gift;
        return outer;
    }
    // ASSERT macros need a function returning void, so this helper reports nothing to its caller.
    // A failure ends the helper only; the test is marked as failed but runs on.
    void CloseDialog() {
        ASSERT_TRUE(Press(kStoreDialog + "/Button"));
        ASSERT_FALSE(Shown(kStoreDialog));
    }
    // The names of the analytics events after MARK that the two gifts report.
    std::vector<std::string> GiftEvents(std::int64_t mark) {
        std::vector<std::string> gifts;
        for (const std::string& name : SentNames("analytics", mark)) {
            // Other events can be sent in the same stretch, so only the names with the gifts'
            // prefix are kept.
            if (name.starts_with("QX_Other_")) gifts.push_back(name);
        }
        return gifts;
    }
};

TEST_F(StoreTest, AnAdvertPricedPackCountsItsVideosAcrossRestartsAndGrantsOnTheLast) {
    struct Pack {
        const char* name;
        PackType type;
        int position;  // in Controller::Packs
        const char* words;
        bool gold;
        int value;
    };
    // The position is part of the placement text: Gold_3 at position 2 is stored as
    // "Gold_3Click_2". The two packs cover both currencies, so a grant paid in the wrong one shows
    // up.
    const Pack packs[] = {{"Gold_3", PackType::Gold_3, 2, "Gold Pack", true, 100},
                          {"Cash_3", PackType::Cash_3, 8, "Cash Pack", false, 2000}};
    bool first = true;
    for (const Pack& pack : packs) {
        SCOPED_TRACE(pack.name);
        // The second pack starts from a restart on the same profile, so it also runs after the
        // first pack's grant.
        ASSERT_TRUE(first ? BootToMenu() : Restart());
        first = false;
        ASSERT_TRUE(OpenStore());
        EXPECT_EQ(SlotPrice(pack.name), "0/3");
        // Read from the profile instead of written as fixed numbers, because earlier grants are
        // kept. The locals outlive the restarts below and are compared with the balances after the
        // last video.
        const int gold = Controller::Instance->Gold();
        const int cash = Controller::Instance->Cash();
        // The number of videos still missing after this one: 2 left makes the price read "1/3",
        // and 1 left makes it "2/3".
        for (const int left : {2, 1}) {
            ASSERT_TRUE(PressSlot(pack.name));
            ASSERT_TRUE(WatchAdvertToTheEnd());
            EXPECT_EQ(SavedData::GetString("RewardedAdPlacement"),
                      std::string(pack.name) + "Click_" + std::to_string(pack.position));
            ASSERT_TRUE(Shown(kStoreDialog));
            EXPECT_EQ(DialogText("Title"), "Alert");
            EXPECT_EQ(DialogText("Message"), "You just need to watch " + std::to_string(left) +
                                                 " more Ads to get " + pack.words);
            EXPECT_EQ(DialogText("Button/Label"), "CLAIM");
            EXPECT_EQ(SlotPrice(pack.name), std::to_string(3 - left) + "/3");
            CloseDialog();
            // The counter is saved at once: the next run of the app shows it.
            ASSERT_TRUE(Restart());
            ASSERT_TRUE(OpenStore());
            EXPECT_EQ(SlotPrice(pack.name), std::to_string(3 - left) + "/3");
        }
        ASSERT_TRUE(PressSlot(pack.name));
        ASSERT_TRUE(WatchAdvertToTheEnd());
        EXPECT_FALSE(Shown(kStoreDialog)) << "the pack is granted without a message";
        EXPECT_EQ(SlotPrice(pack.name), "0/3");
        // The third video puts the counter back to zero, so the pack can be earned again from the
        // start.
        EXPECT_EQ(Controller::Instance->GetAdCounter(pack.type), 0);
        // Both balances are checked for each pack: one rises by the pack's value and the other
        // must not move.
        EXPECT_EQ(Controller::Instance->Gold(), gold + (pack.gold ? pack.value : 0));
        EXPECT_EQ(Controller::Instance->Cash(), cash + (pack.gold ? 0 : pack.value));
        EXPECT_TRUE(Shown(kStoreScreen + (pack.gold ? "/FlyingGold" : "/FlyingCash")));
    }
}

TEST_F(StoreTest, AVideoClosedBeforeItsRewardLeavesThePackCounter) {
    ASSERT_TRUE(LoadAndOpenStore());
    // The second round shows that an early close leaves the pack ready to offer a video again.
    for (int press = 0; press < 2; ++press) {
        ASSERT_TRUE(PressSlot("Gold_2"));
        ASSERT_TRUE(CloseAdvertEarly());
        EXPECT_EQ(SlotPrice("Gold_2"), "0/2");
        EXPECT_EQ(Controller::Instance->GetAdCounter(PackType::Gold_2), 0);
        EXPECT_FALSE(Shown(kStoreDialog));
        // The closed video is reloaded before the next press can show one.
        Frames(2);
    }
    // A video counts as shown even when it is closed early, so both presses are in the total.
    EXPECT_EQ(RewardedShown(), 2);
}

TEST_F(StoreTest, WithNoVideoToShowThePackCounterStaysAndAToastSaysSo) {
    UseAdverts(0.0);
    ASSERT_TRUE(LoadAndOpenStore());
    ASSERT_TRUE(PressSlot("Gold_2"));
    // A video would have had these frames to appear, which gives its absence some weight.
    Frames(2);
    EXPECT_FALSE(AdvertShowing());
    EXPECT_EQ(toast.ShownText(), "Reward is not Loaded yet");
    EXPECT_EQ(SlotPrice("Gold_2"), "0/2");
    EXPECT_EQ(Controller::Instance->GetAdCounter(PackType::Gold_2), 0);
    EXPECT_FALSE(Shown(kStoreDialog));
    EXPECT_EQ(RewardedShown(), 0);
}

TEST_F(StoreTest, PacksPricedInCashOrGoldAreNotSoldHere) {
    ASSERT_TRUE(LoadAndOpenStore());
    // Both balances are far above the prices read at the end, 1,500 and 20, so the refusal cannot
    // come from a lack of funds.
    Controller::Instance->SetGold(10000);
    Controller::Instance->SetCash(100000);
    for (const char* slot : {"Gold_4", "Gold_6", "Cash_4", "Cash_6"}) {
        ASSERT_TRUE(PressSlot(slot)) << slot;
        Frames(2);
        EXPECT_FALSE(AdvertShowing()) << slot;
    }
    EXPECT_EQ(RewardedShown(), 0);
    EXPECT_EQ(Controller::Instance->Gold(), 10000);
    EXPECT_EQ(Controller::Instance->Cash(), 100000);
    EXPECT_FALSE(Shown(kStoreDialog));
    EXPECT_EQ(SlotPrice("Gold_4"), "1,500");
    EXPECT_EQ(SlotPrice("Cash_4"), "20");
}

TEST_F(StoreTest, SlotsTakeTheirPacksNamesPricesAndRewards) {
    // Packs of another design, in a different order: the slot is the pack's ID. The store shows
    // them when it first opens.
    ASSERT_TRUE(BootToMenu());
    // Bundle has the ID Cash_1 but comes first in the list, and Chest has Gold_1 but comes second,
    // so a store that matched slots by list order would fill the wrong ones. 1234567 is below
    // 2^24, so a float holds it exactly and the reward text loses no digits.
    Controller::Instance->Packs = {
        QX::Pack{"Bundle", 6, 12.0f, 3.0f, static_cast<int>(PriceType::Ad), PackType::Cash_1},
        QX::Pack{"Chest", 0, 1234567.0f, 1000.0f, static_cast<int>(PriceType::Cash),
                 PackType::Gold_1},
    };
    ASSERT_TRUE(OpenStore());
    EXPECT_EQ(SlotPrice("Chest"), "1,000");
    EXPECT_EQ(SlotReward("Chest"), "1,234,567");
    // An advert price is shown as videos watched out of videos needed, so a price of 3 reads
    // "0/3", while the cash price of 1000 is shown as a grouped number.
    EXPECT_EQ(SlotPrice("Bundle"), "0/3");
    EXPECT_EQ(SlotReward("Bundle"), "12");
    EXPECT_EQ(At(kSlots + "Gold_1"), nullptr) << "renamed after its pack";

    ASSERT_TRUE(PressSlot("Bundle"));
    ASSERT_TRUE(WatchAdvertToTheEnd());
    // The placement is built from the pack's ID and its place in the list, not from the name
    // "Bundle" that the slot shows.
    EXPECT_EQ(SavedData::GetString("RewardedAdPlacement"), "Cash_1Click_0");
    EXPECT_EQ(SlotPrice("Bundle"), "1/3");
    CloseDialog();
    // A slot whose pack is not in the list sells nothing.
    ASSERT_TRUE(PressSlot("Gold_2"));
    Frames(2);
    EXPECT_FALSE(AdvertShowing());
    // The one video is Bundle's; the press on Gold_2 added none.
    EXPECT_EQ(RewardedShown(), 1);
}

TEST_F(StoreTest, TheTwoFreeGiftsPayOnceEvenAfterARestart) {
    ASSERT_TRUE(BootToMenu());
    // Taken before the first gift, so that only events sent after this point are compared later.
    const std::int64_t mark = LastEventId();
    // The armoury's gift works before the store ever opened.
    ASSERT_TRUE(OpenArmoury());
    ASSERT_TRUE(GiftUsable(kShopGift));
    ASSERT_TRUE(Shown(kShopGift + "/Shine"));
    // The armoury's gift is claimed by its inner button and then tried by its outer one; the
    // store's gift is done the other way round. Between them, both buttons are tested for paying
    // and for refusing.
    ASSERT_TRUE(Press(kShopGift + "/Claim"));
    // A new profile has 100 cash, and this gift adds 250. The store's gift of 500 then brings it
    // to 850.
    EXPECT_EQ(Controller::Instance->Cash(), 350);
    EXPECT_FALSE(GiftUsable(kShopGift));
    EXPECT_TRUE(Shown(kShopGift + "/Taken"));
    EXPECT_FALSE(Shown(kShopGift + "/Shine"));
    EXPECT_EQ(SavedData::GetInt("IsFreeCashTaken_Shop", 0), 1);
    ASSERT_TRUE(Press(kShopGift));
    EXPECT_EQ(Controller::Instance->Cash(), 350) << "paid once";

    ASSERT_TRUE(OpenStore());
    ASSERT_TRUE(GiftUsable(kStoreGift));
    ASSERT_TRUE(Press(kStoreGift));
    EXPECT_EQ(Controller::Instance->Cash(), 850);
    EXPECT_FALSE(GiftUsable(kStoreGift));
    EXPECT_EQ(SavedData::GetInt("IsFreeCashTaken", 0), 1);
    EXPECT_TRUE(Shown(kStoreScreen + "/FlyingCash"));
    ASSERT_TRUE(Press(kStoreGift + "/Claim"));
    EXPECT_EQ(Controller::Instance->Cash(), 850);
    // One event for each gift, in the order they were claimed: the presses on a taken gift must
    // not report anything.
    EXPECT_EQ(GiftEvents(mark),
              (std::vector<std::string>{"QX_Other_FreeCashShop_250", "QX_Other_FreeCash_500"}));

    // Next run: the armoury first, then the store; neither pays again.
    ASSERT_TRUE(Restart());
    ASSERT_TRUE(OpenArmoury());
    EXPECT_FALSE(GiftUsable(kShopGift));
    EXPECT_TRUE(Shown(kShopGift + "/Taken"));
    ASSERT_TRUE(Press(kShopGift + "/Claim"));
    // Capturing starts just before the store opens, so the text looked for has to come from that
    // opening.
    LogCapture log;
    ASSERT_TRUE(OpenStore());
    EXPECT_TRUE(log.Contains("POPUP")) << log.All();
    EXPECT_FALSE(GiftUsable(kStoreGift));
    ASSERT_TRUE(Press(kStoreGift + "/Claim"));
    // The balance was read back from the saved profile, so this shows both that the gifts were
    // kept and that neither paid twice.
    EXPECT_EQ(Controller::Instance->Cash(), 850);

    // And the store first: it marks the armoury's gift as taken too.
    ASSERT_TRUE(Restart());
    ASSERT_TRUE(OpenStore());
    EXPECT_FALSE(GiftUsable(kShopGift));
    // The armoury is closed here, so its badge cannot be visible; only the object's own flag tells
    // whether it was marked.
    EXPECT_TRUE(At(kShopGift + "/Taken")->ActiveSelf());
}

TEST_F(StoreTest, AnExchangeNeedsTheWholeGoldPrice) {
    struct Case {
        int gold;
        bool exchanged;
    };
    bool first = true;
    // The two sides of the limit: 20 is exactly the price and must be enough, while 19 is one
    // short.
    for (const Case c : {Case{20, true}, Case{19, false}}) {
        SCOPED_TRACE(c.gold);
        ASSERT_TRUE(first ? BootToMenu() : Restart());
        first = false;
        ASSERT_TRUE(OpenStore());
        // Set after the store has opened, so the exchange has to look at the balance at the moment
        // of the press.
        Controller::Instance->SetGold(c.gold);
        Controller::Instance->SetCash(100);
        const int xp = Controller::Instance->Xps();
        ASSERT_TRUE(Press(kStoreScreen + "/Exchange/Exchange20"));
        EXPECT_EQ(Shown("Canvas/GoldPopup"), !c.exchanged);
        // The pop-up becomes the current screen although the store stays visible beneath it, so
        // the two are checked separately.
        EXPECT_EQ(Menu().currentScreen,
                  c.exchanged ? QX::ScreenType::Store : QX::ScreenType::GoldPopup);
        EXPECT_TRUE(Shown(kStoreScreen)) << "the pop-up opens over the store";
        EXPECT_EQ(Controller::Instance->Gold(), c.exchanged ? 0 : c.gold);
        // The exchange adds 1000 cash to the 100 set above; a refusal leaves the 100 as it was.
        EXPECT_EQ(Controller::Instance->Cash(), c.exchanged ? 1100 : 100);
        EXPECT_EQ(Shown(kStoreScreen + "/FlyingCash"), c.exchanged);
        if (c.exchanged) {
            // The gold is spent through the menu: its counter follows and the spend earns XP.
            EXPECT_EQ(TextAt(kGoldText), "0");
            EXPECT_EQ(TextAt("Canvas/TopBar/Cash/CashText"), "1,100");
            // The gain is not one fixed number: anything from 5 to 9 is accepted.
            EXPECT_GE(Controller::Instance->Xps(), xp + 5);
            EXPECT_LE(Controller::Instance->Xps(), xp + 9);
        } else {
            EXPECT_EQ(Controller::Instance->Xps(), xp);
        }
    }
}

TEST_F(StoreTest, APackScrolledOutOfSightTakesNoPress) {
    ASSERT_TRUE(LoadAndOpenStore());
    // The list scrolled until the advert-priced Gold_2 lies above its view, under the gap
    // between two exchange buttons.
    auto& list = *At<ScrollRect>(kStoreScreen + "/Packs");
    const Rect left = At<RectTransform>(kStoreScreen + "/Exchange/Exchange20")->ScreenRect();
    const Rect middle = At<RectTransform>(kStoreScreen + "/Exchange/Exchange50")->ScreenRect();
    // Halfway between the right edge of the first button and the left edge of the second, at half
    // the first button's height. If one ends at 300 and the other begins at 340, x is 320. Tapping
    // a button instead would start an exchange.
    const Vector2 gap{(left.Max().x + middle.x) / 2.0f, left.y + left.height / 2.0f};
    const auto& slot = *At<RectTransform>(kSlots + "Gold_2");
    // Starts at the bottom of the list, where the early slots lie highest, and moves towards the
    // top in steps of a hundredth until the slot covers the point. Contains looks at the slot's
    // rectangle alone, so it also answers for a slot scrolled out of view.
    for (int step = 0; step <= 100 && !slot.Contains(gap); ++step) {
        list.SetVerticalNormalizedPosition(static_cast<float>(step) / 100.0f);
        Frames(1);
    }
    // These two checks make the tap meaningful: the point must be inside the slot and outside the
    // list's view. Without either, the absence of a video would prove nothing about clipping.
    ASSERT_TRUE(slot.Contains(gap));
    ASSERT_FALSE(At<RectTransform>(kStoreScreen + "/Packs")->Contains(gap));
    TapAt(gap);
    Frames(2);
    EXPECT_FALSE(AdvertShowing());
    EXPECT_EQ(RewardedShown(), 0);
    EXPECT_EQ(SlotPrice("Gold_2"), "0/2");
}

TEST_F(StoreTest, TheFiftyGoldVideoPaysOrSaysWhy) {
    ASSERT_TRUE(LoadAndOpenStore());
    ASSERT_TRUE(Press(kStoreScreen + "/Offers/Gold50"));
    ASSERT_TRUE(WatchAdvertToTheEnd());
    EXPECT_EQ(SavedData::GetString("RewardedAdPlacement"), "Gold50");
    // A new profile has 5 gold, so the 50 from the video make 55.
    EXPECT_EQ(Controller::Instance->Gold(), 55);
    EXPECT_EQ(TextAt(kGoldText), "55");
    EXPECT_FALSE(Shown(kStoreDialog));

    // Closed before its reward: the advert layer reports nothing, so the store neither pays nor
    // raises its "Alert" (which only a false answer would).
    Frames(2);
    ASSERT_TRUE(Press(kStoreScreen + "/Offers/Gold50"));
    ASSERT_TRUE(CloseAdvertEarly());
    EXPECT_EQ(Controller::Instance->Gold(), 55);
    EXPECT_FALSE(Shown(kStoreDialog));
}

TEST_F(StoreTest, TheListIsAtItsTopEachTimeTheStoreOpens) {
    ASSERT_TRUE(LoadAndOpenStore());
    // The reference is kept while the store closes and opens again, so the test relies on the
    // screen being hidden and not rebuilt.
    auto& scroll = *At<ScrollRect>(kStoreScreen + "/Packs");
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 1.0f);
    // Moved to the bottom first; otherwise the list would still be at its top and the last check
    // could not fail.
    scroll.SetVerticalNormalizedPosition(0.0f);
    ASSERT_TRUE(BackToMain());
    ASSERT_TRUE(OpenStore());
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 1.0f);
}

TEST_F(StoreTest, AWatchedGoldVideoOfTheMenuPutsTheStoreListBackAtItsTop) {
    ASSERT_TRUE(LoadAndOpenStore());
    auto& scroll = *At<ScrollRect>(kStoreScreen + "/Packs");
    scroll.SetVerticalNormalizedPosition(0.0f);
    ASSERT_TRUE(BackToMain());
    // This is the main screen's own button for a gold video, so the store stays closed while its
    // list is reset.
    ASSERT_TRUE(Press("Canvas/MainScreen/GoldVideos/Gold50"));
    ASSERT_TRUE(WatchAdvertToTheEnd());
    // Asserted first, because the list position only matters here if the reward was really given.
    ASSERT_EQ(Controller::Instance->GoldAdCounter(), 1) << "the video was watched";
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 1.0f);
}

// Each coin of the flying cash: when it took off and landed, and what it looked like.
struct CoinTrack {
    Vector2 rest{0.0f};
    Vector2 restSize{0.0f};
    // Times are in seconds since the group was activated; -1 means that it has not happened yet.
    float leftAt = -1.0f;
    float landedAt = -1.0f;
    Vector2 lastPivot{0.0f};  // on screen, the frame before it landed
    float largest = 0.0f;     // its largest width
};

TEST_F(StoreTest, CoinsLeaveOneAfterAnotherAndLandOnTheCounterASecondLater) {
    ASSERT_TRUE(LoadAndOpenStore());
    const std::string coins = kStoreScreen + "/FlyingCash";
    const Transform& group = At(coins)->GetTransform();
    // One track for each child of the group, matched by index throughout the test.
    std::vector<CoinTrack> tracks(group.ChildCount());
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const auto& rect = *group.GetChild(i)->GetGameObject().GetComponent<RectTransform>();
        tracks[i].rest = rect.anchoredPosition;
        tracks[i].restSize = rect.sizeDelta;
    }
    const Vector2 target =
        QX::UiMotion::PivotOnScreen(*At<RectTransform>(kStoreScreen + "/CoinTargets/Cash/Point"));
    const AudioSource& jingles = *On<AudioSource>("Jingles");

    // Activating the group is enough to start the flight, so the test needs no purchase and the
    // clock starts at a known frame.
    At(coins)->SetActive(true);
    float hiddenAt = -1.0f;
    bool rang = false;
    const float frame = 1.0f / 60.0f;
    // Three seconds of frames. Coin i should land at about 1.38 + 0.05 * i seconds, which leaves
    // room for some thirty coins.
    for (int step = 1; step <= 180; ++step) {
        Frames(1);
        const float now = static_cast<float>(step) * frame;
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            const GameObject& coin = group.GetChild(i)->GetGameObject();
            const auto& rect = *coin.GetComponent<RectTransform>();
            CoinTrack& track = tracks[i];
            // A small distance is allowed so that rounding in the layout does not count as taking
            // off.
            const bool away = glm::distance(rect.anchoredPosition, track.rest) > 0.05f;
            if (track.leftAt < 0.0f && away) track.leftAt = now;
            // A coin has landed when it switches itself off after leaving. Asking for the
            // departure first keeps a coin that was inactive from the start from counting as
            // landed.
            if (track.landedAt < 0.0f && track.leftAt > 0.0f && !coin.ActiveSelf()) {
                track.landedAt = now;
                // Voices are counted only on a frame in which a coin lands, and one such frame
                // with a jingle sounding is enough.
                rang = rang || jingles.VoiceCount() > 0;
            }
            // Comes after the landing check on purpose: on the landing frame the track is already
            // closed, so the value of the frame before is kept. By then the coin may be back at
            // its resting place, which would spoil the distance to the counter.
            if (track.landedAt < 0.0f) track.lastPivot = QX::UiMotion::PivotOnScreen(rect);
            track.largest = std::max(track.largest, rect.sizeDelta.x);
        }
        if (hiddenAt < 0.0f && !At(coins)->ActiveSelf()) hiddenAt = now;
    }

    // Each stage starts on the frame after the one that made it, and frames are 1/60 s.
    const float tolerance = 2.5f * frame;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        SCOPED_TRACE(i);
        const CoinTrack& track = tracks[i];
        // The first coin leaves after 0.36 s and each later one 0.05 s after the one before: coin
        // 3 leaves at 0.51 s and lands at 1.53 s.
        const float leaves = 0.36f + 0.05f * static_cast<float>(i);
        EXPECT_NEAR(track.leftAt, leaves, tolerance);
        // It lands a second after leaving; the counter's bump of 0.02 s hides it.
        EXPECT_NEAR(track.landedAt, leaves + 1.0f + 0.02f, tolerance);
        EXPECT_NEAR(glm::distance(track.lastPivot, target), 0.0f, 2.0f) << "on the counter";
        EXPECT_FLOAT_EQ(track.largest, 2.0f * track.restSize.x) << "popped to twice its size";
        const auto& rect = *group.GetChild(i)->GetGameObject().GetComponent<RectTransform>();
        EXPECT_EQ(rect.anchoredPosition, track.rest) << "back where it rested";
        // The resting place the coin's own component remembers must agree with the one read before
        // the flight, or a second flight would start elsewhere.
        EXPECT_EQ(rect.anchoredPosition, Vector2(group.GetChild(i)
                                                     ->GetGameObject()
                                                     .GetComponent<QX::SaveCoinStartingPos>()
                                                     ->StaringPos));
    }
    // The group hides while the last coin still has about 0.05 s to go. That coin's landing can be
    // timed all the same, because ActiveSelf reads its own flag and not its parent's. The index
    // needs at least two coins; with fewer, the unsigned subtraction would wrap.
    EXPECT_NEAR(hiddenAt, tracks[tracks.size() - 2].landedAt, frame) << "at the second-to-last";
    EXPECT_TRUE(rang) << "a landing coin rings";
}

}  // namespace
}  // namespace dv::test
