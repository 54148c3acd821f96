#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "platform/ads/FullScreenAd.h"

namespace dv {
class Button;
class GameObject;
class Text;
}  // namespace dv

namespace dv::platform {

// The full-screen advert of a local network, drawn by the game's UI above everything: a
// backdrop, "Advertisement", the network and format, the seconds left and, once it may be
// closed, a close button. While it shows the game is paused (a pause hold, released once) and
// its sound ducked; the back button does not close it. It counts real time.
class LocalAdScreen : public Behaviour {
public:
    // Above every canvas of the game and the local banners.
    static constexpr int kSortingOrder = 32000;
    // The game's sound while an advert plays: a fifth of its level.
    static constexpr float kDuckedVolume = 0.2f;

    // Builds the screen, hidden, on a root canvas object of its own NAME.
    static LocalAdScreen& Create(const std::string& name);

    // Shows AD from the start; its opened call follows at once.
    void Open(FullScreenAd ad);
    bool IsOpen() const { return open; }
    // Whether a screen of any network is showing; asked every frame, so counted, not searched.
    static bool AnyOpen() { return openScreens > 0; }
    const FullScreenAd& Ad() const { return ad; }
    // Real seconds it has left to play (0 once played).
    double SecondsLeft() const;
    bool CloseButtonShown() const;
    // Presses the close button as a tap on it does; false while the button is not shown.
    bool PressClose();
    // Takes it off the screen without telling anyone (the network behind it is going).
    void Abandon();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Build();
    void Refresh();
    void Close();
    void Release();
    // Gives back the pause hold and the sound.
    void LetGo();
    double Elapsed() const;
    static void Duck(float factor);

    static inline int openScreens = 0;

    FullScreenAd ad;
    bool open = false;
    bool ended = false;
    double openedAt = 0.0;
    Text* detail = nullptr;
    Text* countdown = nullptr;
    GameObject* closeObject = nullptr;
    Button* closeButton = nullptr;
};

}  // namespace dv::platform
