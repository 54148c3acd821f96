#pragma once

#include "engine/core/Behaviour.h"

namespace dv::platform {

class LocalAdNetwork;

// Drives a local advert network from the main loop every frame, paused game or not; it lives
// on an object of its own that survives scene loads.
class LocalAdTicker : public Behaviour {
public:
    void Drive(LocalAdNetwork* value) { network = value; }

protected:
    void Update() override;

private:
    LocalAdNetwork* network = nullptr;
};

}  // namespace dv::platform
