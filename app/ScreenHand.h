#pragma once

#include <string>
#include <string_view>

namespace dv {
class Input;
class RectTransform;
}  // namespace dv

namespace dv::app {

// The built-in player's finger on the screen's controls: it presses a control where it is drawn,
// through the input system, as a person's tap would, and only when a tap there would reach it.
class ScreenHand {
public:
    explicit ScreenHand(Input& hand) : input(hand) {}

    // Taps the middle of the control at PATH below the active canvas ("MainScreen/PlayButton")
    // when it shows, can be used and is the topmost thing under that point; false otherwise.
    bool Press(std::string_view path);
    // Whether the control at PATH shows and a tap on its middle would reach it now.
    static bool CanPress(std::string_view path);
    // Whether the object at PATH below the canvas shows.
    static bool Shown(std::string_view path);
    // The text of the label at PATH below the canvas, empty when there is none.
    static std::string TextAt(std::string_view path);

private:
    static const RectTransform* Control(std::string_view path);

    Input& input;
};

}  // namespace dv::app
