/*
 * Holds one pointer to the app's service set; without one, Current returns an all-null set, so
 * callers test only the member they need.
 */
#include "game/services/GameServices.h"

namespace QX {

namespace {
const GameServices kNone{};
const GameServices* installed = nullptr;
}  // namespace

void GameServices::Install(const GameServices* services) {
    installed = services;
}

const GameServices& GameServices::Current() {
    return installed != nullptr ? *installed : kNone;
}

}  // namespace QX
