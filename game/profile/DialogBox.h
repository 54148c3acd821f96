#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/sceneio/FieldTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace QX {

// The main menu's one message dialog: a title, a message (rich text), a button caption and an
// optional callback for the button; its watch-video button earns amountTemp gold.
class DialogBox : public dv::Behaviour {
public:
    dv::Ref<dv::Text> Title;
    dv::Ref<dv::Text> Msg;
    dv::Ref<dv::Text> ButtonTitle;
    dv::Ref<dv::Image> Icon;
    std::string coinsIcon;  // sprite names of the icon choices; no operation swaps the icon
    std::string LevelsIcon;
    int amountTemp = 0;  // gold the watch-video button grants
    std::function<void(bool)> result;
    // The dialog's button (OnButtonCall(true)) and its watch-video button (OnWatchVideo).
    dv::Ref<dv::Button> button;
    dv::Ref<dv::Button> watchVideoButton;

    static void Describe(dv::FieldTable<DialogBox>& f);

    // Opens the dialog with these texts, overwriting one already open; BUTTONCALL (may be empty)
    // runs when the button is pressed. SHOWCOINSICON has no effect.
    void Show(std::string_view title, std::string_view msg, std::string_view buttonTitle,
              std::function<void(bool)> buttonCall, bool showCoinsIcon);
    // The button: calls result with VALUE when one is set (it stays set), then closes: through
    // the animator trigger "Quit" when the dialog has an animator, else at once.
    void OnButtonCall(bool value);
    // Closes the dialog at once; the closing animation's last event calls it.
    void Hide();
    // Asks for a rewarded video ("DailyRewardX2Claimed"); when watched, grants amountTemp gold
    // and closes as the button does.
    void OnWatchVideo();

    DV_METHODS(DialogBox, dv::Behaviour, DV_METHOD(DialogBox, Hide))

protected:
    void Awake() override;

private:
    static void GrantGold(int gold);
};

}  // namespace QX
