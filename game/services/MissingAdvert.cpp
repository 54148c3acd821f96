/*
 * Logs the advert request that is being skipped, at info level.
 */
#include "game/services/MissingAdvert.h"

#include <spdlog/spdlog.h>

namespace QX {

void LogMissingAdvert(std::string_view what) {
    spdlog::info("No advert facade: {} skipped", what);
}

}  // namespace QX
