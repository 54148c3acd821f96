#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dv {
template <class T>
class FieldTable;
}  // namespace dv

namespace QX {

// The player's way to the win and loss sequences.
class PanelManager : public dv::Behaviour {
public:
    static dv::Ref<PanelManager> instance;  // the first to wake keeps it
    dv::Ref<dv::GameObject> InstrPanel;     // hidden by the first shot that hits anything

    static void Describe(dv::FieldTable<PanelManager>& f);

    void WinFunctions();
    void LoseFunctions(bool isKilledRefugee);
    void RestartLevel();

    DV_METHODS(PanelManager, dv::Behaviour, DV_METHOD(PanelManager, RestartLevel))

protected:
    void Awake() override;
};

}  // namespace QX
