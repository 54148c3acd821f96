#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dv {
template <class T>
class FieldTable;
}  // namespace dv

namespace QX {

// An exchange button of the store: goldPrice gold buys TotalCashGain cash, with flying coins.
class CashHandler : public dv::Behaviour {
public:
    dv::Ref<dv::GameObject> CollectedCoins;
    int TotalCashGain = 0;
    int EventIndexCash = 0;
    int goldPrice = 0;  // what this button passes to CheckCash

    static void Describe(dv::FieldTable<CashHandler>& f);

    // Exchanges AMOUNT gold for TotalCashGain cash, or opens the gold pop-up when the gold is
    // short.
    void CheckCash(int amount);

protected:
    void Awake() override;
};

}  // namespace QX
