#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace dv {
template <class T>
class FieldTable;
class Image;
class Text;
}  // namespace dv

namespace QX {

// The gun progression panel after a won level: advances the saved level, counts the bar up by
// a fifth per level toward the next special gun, unlocks it on a full bar and offers it for a
// rewarded video (also early, before the bar is full); every button leaves for the main menu.
class Progression : public dv::Behaviour {
public:
    dv::Ref<dv::GameObject> GameWinPanel;  // nothing reads it
    dv::Ref<dv::Image> progressionBackImg;
    dv::Ref<dv::Image> progressionFrontImg;  // filled 0..1 with the bar
    dv::Ref<dv::Text> progressionPercentage;
    dv::Ref<dv::Image> progressionFillBar;
    std::vector<std::string> ProgressionRenders;    // front pictures by progression step
    std::vector<std::string> ProgressionRendersBG;  // back pictures by progression step
    dv::Ref<dv::GameObject> flare;
    dv::Ref<dv::GameObject> progressionContinBtn;
    dv::Ref<dv::GameObject> progressionClaimBtn;
    dv::Ref<dv::GameObject> progressionNoThanksBtn;
    dv::Ref<dv::GameObject> LevelCompleteAd;  // nothing reads it
    float progSec = 0.00025f;                 // pause between two steps of the count-up: one frame
    float prevPercent = 0.0f;                 // the percentage shown

    static void Describe(dv::FieldTable<Progression>& f);

    // The panel's whole run: report, advance the level, count the bar up, unlock or not.
    dv::Routine showProgression();
    // The claim button (true: the gun for a rewarded video) and the continue and decline
    // buttons (false); either way back to the main menu at once.
    void OnContinueProgression(bool IsClaim);

    // Levels completed so far: CurrentLevel + LevelMultiplier.
    static int CompletedLevels();
    // The bar's percentage after COMPLETED levels with the last unlock at PREVIOUSUNLOCK:
    // a fifth of the way per level, (COMPLETED - PREVIOUSUNLOCK) / 5 * 100.
    static float Percent(int completed, int previousUnlock);

    const dv::MethodTable& Methods() const override;

protected:
    void Start() override;

private:
    void ShowPictures();
    void ShowBar(float percent, const std::string& text);
    void Unlock();
    // The reward of a claim made when the bar showed PERCENT: an early claim unlocks the gun
    // first; the step reached decides the special gun.
    static void GrantClaim(float percent);
};

}  // namespace QX
