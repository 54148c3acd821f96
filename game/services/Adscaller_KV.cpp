/*
 * Turns the switching-on of a panel into an interstitial request, passing the configured placement
 * to Adverts once the level gate agrees.
 */
#include "game/services/Adscaller_KV.h"

#include "engine/sceneio/FieldTable.h"
#include "game/profile/Controller.h"
#include "game/profile/GlobalConstant.h"
#include "game/services/Adverts.h"

namespace QX {

void Adscaller_KV::Describe(dv::FieldTable<Adscaller_KV>& f) {
    f.Add("IsMainMenu", &Adscaller_KV::IsMainMenu);
    f.Add("placement", &Adscaller_KV::placement);
}

bool Adscaller_KV::WantsInterstitial() const {
    if (placement != "Win") return true;
    // Without a Controller the level counts as 0, so a threshold above 0 holds the "Win" advert
    // back.
    const int savedLevel = Controller::Instance ? Controller::Instance->CurrentLevel() : 0;
    return savedLevel >= GlobalConstant::interAdAfterLevel;
}

void Adscaller_KV::OnEnable() {
    if (WantsInterstitial()) Adverts::ShowInterstitial(placement);
}

}  // namespace QX
