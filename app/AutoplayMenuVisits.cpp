/*
 * Runs the built-in player's errands in the armoury and the store and books what they did to the
 * cash. A visit opens its screen from the main menu, tries its presses in turn and goes back, so
 * it must start on the main screen. The ledger gets the measured change of the balance, not a
 * price.
 */
#include "app/AutoplayMenuVisits.h"

#include "app/AutoplayDriver.h"
#include "app/AutoplayLedger.h"
#include "app/ScreenHand.h"
#include "engine/core/Log.h"
#include "game/profile/Controller.h"

namespace dv::app {

namespace {
constexpr float kVideoSettle = 0.5f;
// Twenty flashes of 0.1 s before the drawn weapon is unlocked.
constexpr float kUnlockSettle = 2.6f;

int Cash() {
    const QX::Controller* profile = QX::Controller::Instance.Get();
    return profile != nullptr ? profile->Cash() : 0;
}
}  // namespace

void AutoplayMenuVisits::VisitArmoury() {
    if (!Open("MainScreen/ArmouryButton", "ArmouryScreen")) return;
    // The result is ignored: a gift that cannot be pressed now does not end the visit.
    PressAndBook("ArmouryScreen/FreeGift/Claim", kVideoSettle);
    // The random unlock can be used only while the cash covers it; else a video toward the
    // weapon that videos unlock.
    if (!PressAndBook("ArmouryScreen/RandomUnlock", kUnlockSettle))
        PressAndBook("ArmouryScreen/Pages/Basic/Cards/Hatchet", kVideoSettle);
    Close();
}

void AutoplayMenuVisits::VisitStore() {
    if (!Open("MainScreen/StoreButton", "StoreScreen")) return;
    PressAndBook("StoreScreen/Offers/FreeGift/Claim", kVideoSettle);
    PressAndBook("StoreScreen/Packs/Content/Cash_1", kVideoSettle);
    PressAndBook("StoreScreen/Offers/Gold50", kVideoSettle);
    Close();
}

bool AutoplayMenuVisits::Open(std::string_view opener, std::string_view screen) {
    if (!driver.PressWhenShown(opener)) return false;
    if (driver.FramesUntil([screen] { return ScreenHand::Shown(screen); }, 2.0f)) return true;
    spdlog::warn("Autoplay: '{}' did not open '{}'", opener, screen);
    return false;
}

void AutoplayMenuVisits::Close() {
    driver.PressWhenShown("TopBar/BackButton");
    driver.FramesUntil([] { return ScreenHand::Shown("MainScreen/PlayButton"); }, 2.0f);
}

bool AutoplayMenuVisits::PressAndBook(std::string_view path, float settle) {
    // Read before the press, which runs frames itself: 500 before and 300 after the settle time
    // books -200, so spent grows by 200.
    const int before = Cash();
    if (!driver.PressIfShown(path)) return false;
    driver.Wait(settle);
    ledger.Book(Cash() - before);
    return true;
}

}  // namespace dv::app
