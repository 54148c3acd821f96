/*
 * Stores the watchdog time-out and logs it only when the value changes.
 */
#include "game/services/LocalWatchdog.h"

#include <spdlog/spdlog.h>

namespace QX {

void LocalWatchdog::SetTimeout(float seconds) {
    if (seconds != timeout) spdlog::debug("Watchdog time-out: {} s", seconds);
    timeout = seconds;
}

}  // namespace QX
