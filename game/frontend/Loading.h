#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace dv {
class AsyncOperation;
class Image;
class Text;
template <class T>
class FieldTable;
}  // namespace dv

namespace QX {

// A loading screen: loads the scene TARGET in the background behind a bar and a percentage,
// shows its interstitial object once past half way and lets the scene start when the bar is
// nearly full. The menu's one loads the level scene; the level scene's one loads "MainMenu".
class Loading : public dv::Behaviour {
public:
    dv::Ref<dv::Text> Percentage;
    dv::Ref<dv::Image> Progress;  // the bar: its fill amount 0..1 is the bar's state
    std::string target;           // the scene to load ("GamePlay", "MainMenu")
    bool IsSpalsh = false;        // the start-up splash: no menu music, no analytics event
    dv::Ref<dv::GameObject> InterstetialAd;  // shown once, past half way
    bool IsAdShown = false;
    // Per second: the bar covers a little over this share of its length while it lags behind
    // the load (0.3; the splash runs quicker).
    float fillSpeed = 0.3f;

    static void Describe(dv::FieldTable<Loading>& f);

    // The scene the next load goes to.
    void SetScreen(std::string_view _target);
    // Starts the loading routine: the menu music when going to "MainMenu", and the screen
    // event "Loading_" + target.
    void OnSceneLoad();

    // The bar's next fill: FILL moves toward PROGRESS + 0.1 by FRAMETIME (seconds) ×
    // fillSpeed / |PROGRESS - FILL| of the way, at most the whole way.
    float NextFill(float fill, float progress, float frameTime) const;
    // FILL (0..1) as the screen shows it: "07%", "45%", "100%".
    static std::string PercentText(float fill);

protected:
    void Start() override;
    void OnEnable() override;

private:
    // The loading screen's own steps; ends when the new scene takes over (or never when the
    // target is not a scene).
    dv::Routine LoadScene();
    void ShowFill(float fill);
    // Shows the interstitial object the first time the bar passes one half.
    void ShowAdPastHalf(float fill);
    std::shared_ptr<dv::AsyncOperation> StartLoad();
    void Begin();

    // The load asked for, kept across a hide and show of the screen: a held load blocks
    // every later one, so a second showing goes on with it.
    std::shared_ptr<dv::AsyncOperation> operation;
    std::string operationTarget;
    bool started = false;
};

}  // namespace QX
