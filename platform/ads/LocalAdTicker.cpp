/*
 * Passes each frame's update on to the driven network, and does nothing until Drive has set one.
 */
#include "platform/ads/LocalAdTicker.h"

#include "platform/ads/LocalAdNetwork.h"

namespace dv::platform {

void LocalAdTicker::Update() {
    if (network != nullptr) network->Tick();
}

}  // namespace dv::platform
