#pragma once

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dv {
template <class T>
class FieldTable;
class Text;
}  // namespace dv

namespace QX {

// The reward multiplier of the win panel, on the dial's needle. It pays the level's cash reward
// at once, offers that reward times the band under the swinging needle for a rewarded video,
// and 1.8 s after the player chose hands the panel over to the gun progression.
class debugTransform : public dv::Behaviour {
public:
    std::string zA;  // the needle's rotation z as text; nothing reads it
    dv::Ref<dv::Text> CashText;
    dv::Ref<dv::Text> AnotherCashText;
    dv::Ref<dv::Text> ActualCashText;
    dv::Ref<dv::GameObject> Nothanks;
    int totalcashAdd = 0;
    int cashval = 0;
    bool Hasdone = false;
    int DamgeBossCounter = 0;
    dv::Ref<dv::GameObject> CashEffect_Next;
    dv::Ref<dv::GameObject> ProgresssionPanel;
    bool IsWinPanel = false;
    dv::Ref<dv::GameObject> LevelCompleteAd;
    float time = 0.0f;  // seconds since the last vibration pulse

    static void Describe(dv::FieldTable<debugTransform>& f);

    // The multiplier of the dial band that a needle whose local rotation has the z component
    // NEEDLEZ points at: 2 from 0.3 up, 3 from -0.2, 4 from -0.5, 5 from -0.7; none below.
    static std::optional<int> Multiplier(float needleZ);
    // The band under the needle now.
    std::optional<int> CurrentMultiplier() const;

    // The watch-advert button: asks for the multiplied reward (once).
    void WatchAd();
    // The decline button: keeps the base reward only (once).
    void ClickOnNextBtn();
    // The restart button: back to the main menu without advancing the level.
    void ClickOnRestartBtn();
    // Pays the reward of the band under the needle now, on top of the base reward.
    void multiplayReward();
    // Pays the current level's base reward.
    void WinPanelScore();

    DV_METHODS(debugTransform, dv::Behaviour, DV_METHOD(debugTransform, WatchAd),
               DV_METHOD(debugTransform, ClickOnNextBtn),
               DV_METHOD(debugTransform, ClickOnRestartBtn))

protected:
    void Start() override;
    void Update() override;

private:
    void OnAdvertResult(bool result);
    // After 1.8 s of real time: the win panel hides and the progression panel shows.
    void SwitchToProgressionLater();
    // Cash gained by the multiplied reward of band K on top of the base reward BASE.
    static int ExtraCash(int k, int base);
    static void ShowAmount(const dv::Ref<dv::Text>& label, int amount);

    // The multiplied reward was paid: a second answer of the advert pays nothing more.
    bool multiplied = false;
};

}  // namespace QX
