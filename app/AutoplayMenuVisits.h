#pragma once

#include <string_view>

namespace dv::app {

class AutoplayDriver;
struct AutoplayLedger;

// The built-in player's errands in the main menu between levels: in the armoury it takes the
// free gift and unlocks what it can afford (a random unlock equips the weapon it draws), in the
// store it takes the free gift and watches a video for a pack. Every step is a press on screen.
class AutoplayMenuVisits {
public:
    AutoplayMenuVisits(AutoplayDriver& running, AutoplayLedger& book)
        : driver(running), ledger(book) {}

    void VisitArmoury();
    void VisitStore();

private:
    // Opens the screen at SCREEN with the main screen's button OPENER; false when it did not.
    bool Open(std::string_view opener, std::string_view screen);
    // Back to the main screen with the top bar's back button.
    void Close();
    // Presses PATH when it can be pressed, waits SETTLE seconds for what it starts (a video, an
    // unlock's flashes) and books the change of the cash balance; false when it could not.
    bool PressAndBook(std::string_view path, float settle);

    AutoplayDriver& driver;
    AutoplayLedger& ledger;
};

}  // namespace dv::app
