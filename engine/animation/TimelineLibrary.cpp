/*
 * Loads timelines by name on first request and keeps each outcome for later calls. Get hands the
 * failure message to its caller, while Find logs it. Assets are held by unique_ptr in entries that
 * are not removed, so returned pointers stay valid as long as the library.
 */
#include "engine/animation/TimelineLibrary.h"

#include <spdlog/spdlog.h>

#include "engine/animation/TimelineReader.h"
#include "engine/core/LogSafe.h"
#include "engine/core/NameInFolder.h"

namespace dv {

TimelineLibrary::TimelineLibrary(std::filesystem::path timelineFolder)
    : folder(std::move(timelineFolder)) {}

const TimelineAsset* TimelineLibrary::Get(std::string_view name, std::string& error) {
    auto found = entries.find(name);
    if (found == entries.end()) {
        Entry entry;
        // The name comes from scene data: it must not reach a file outside the folder.
        if (IsNameInFolder(name))
            entry.timeline =
                TimelineReader::Load(folder / (std::string(name) + ".json"), entry.error);
        else
            entry.error = "'" + LogSafe(name) + "' is not a timeline name";
        // Failures are stored too, so a file corrected later is not read again by this library.
        found = entries.emplace(std::string(name), std::move(entry)).first;
    }
    if (found->second.timeline == nullptr) error = found->second.error;
    return found->second.timeline.get();
}

const TimelineAsset* TimelineLibrary::Find(std::string_view name) {
    std::string error;
    const TimelineAsset* timeline = Get(name, error);
    if (timeline == nullptr) spdlog::error("{}", error);
    return timeline;
}

}  // namespace dv
