#pragma once

#include <string>

#include "engine/sceneio/FieldTable.h"
#include "game/profile/PackType.h"
#include "game/profile/PriceType.h"

namespace QX {

// One currency pack of the store, set by the boot scene's data.
struct Pack {
    std::string Name;    // name given to the pack's store slot
    int ID = 0;          // index of the store slot that shows it
    float Value = 0.0f;  // currency granted
    float Price = 0.0f;  // cash or gold, or for an advert-priced pack the videos to watch
    int PriceID = 0;     // a PriceType value
    PackType Type = PackType::Gold_1;

    // PriceID as the payment kind it names.
    QX::PriceType PriceType() const { return static_cast<QX::PriceType>(PriceID); }

    static void Describe(dv::FieldTable<Pack>& f) {
        f.Add("Name", &Pack::Name);
        f.Add("ID", &Pack::ID);
        f.Add("Value", &Pack::Value);
        f.Add("Price", &Pack::Price);
        f.Add("PriceID", &Pack::PriceID);
        f.Add("Type", &Pack::Type);
    }
};

}  // namespace QX
