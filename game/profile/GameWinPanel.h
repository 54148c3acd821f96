#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace dv {
template <class T>
class FieldTable;
class Text;
}  // namespace dv

namespace QX {

// The win panel's report and show: the completed level to analytics, the menu music, the cash
// balance, the row of level markers revealed one by one and, every few levels, the rate-us
// prompt.
class GameWinPanel : public dv::Behaviour {
public:
    // Marker i stands for level index i of the current pass of ten; hidden until revealed.
    std::vector<dv::Ref<dv::GameObject>> BulletsLevelProgression;
    // Sprite given to the marker of the level just won ("star").
    std::string CurrentLevelSprite;
    dv::Ref<dv::Text> cash;
    dv::Ref<dv::GameObject> rateUsPopUpPanel;

    static void Describe(dv::FieldTable<GameWinPanel>& f);

    // Starts the marker reveal again.
    void ShowBulletsLevelProgression();
    // Whether winning level index LEVELINDEX offers the rate-us prompt: not rated yet, an index
    // above 0 and a multiple of GlobalConstant::reviewAfterLevel. A setting of 0 never offers
    // it (no multiple of 0 but 0 itself).
    static bool RateUsDue(int levelIndex);

    DV_METHODS(GameWinPanel, dv::Behaviour, DV_METHOD(GameWinPanel, ShowBulletsLevelProgression))

protected:
    void Start() override;
    void Update() override;

private:
    // One marker every 0.2 s of game time up to the level just won, then the rate-us check.
    dv::Routine RevealMarkers();
    void ShowMarker(int index, bool current);
    void ShowCash();
};

}  // namespace QX
