#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace dv {
template <class T>
class FieldTable;
}  // namespace dv

namespace QX {

// Put on a panel: each time the panel is switched on it asks for an interstitial advert under
// its placement ("Win" only from the level GlobalConstant::interAdAfterLevel on).
class Adscaller_KV : public dv::Behaviour {
public:
    bool IsMainMenu = false;  // not read
    std::string placement;

    static void Describe(dv::FieldTable<Adscaller_KV>& f);

    // True when switching the panel on asks for an interstitial now.
    bool WantsInterstitial() const;

protected:
    void OnEnable() override;
};

}  // namespace QX
