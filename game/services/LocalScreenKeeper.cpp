/*
 * Remembers a keep-awake request and logs only the first one.
 */
#include "game/services/LocalScreenKeeper.h"

#include <spdlog/spdlog.h>

namespace QX {

void LocalScreenKeeper::KeepAwake() {
    if (!keptAwake) spdlog::debug("Screen sleep time-out: never");
    keptAwake = true;
}

}  // namespace QX
