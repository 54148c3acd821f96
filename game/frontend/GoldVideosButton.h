#pragma once

#include "engine/core/Behaviour.h"

namespace dv {
template <class T>
class FieldTable;
}  // namespace dv

namespace QX {

// On a button of the three-video gold reward: each click asks the main menu for one video
// toward AMOUNT gold (MainMenuManager::WatchMultipleVideosForCoins).
class GoldVideosButton : public dv::Behaviour {
public:
    int amount = 50;

    static void Describe(dv::FieldTable<GoldVideosButton>& f);

protected:
    void Awake() override;
};

}  // namespace QX
