/*
 * Loads animator controllers by name on first request and keeps the outcome, good or bad, in a map
 * that owns them. Get does the lookup and loading, Find wraps it with logging, and Add files a
 * controller built in code under the same kind of key.
 */
#include "engine/animation/AnimatorControllerLibrary.h"

#include <spdlog/spdlog.h>

#include "engine/animation/AnimatorControllerReader.h"
#include "engine/core/LogSafe.h"
#include "engine/core/NameInFolder.h"

namespace dv {

AnimatorControllerLibrary::AnimatorControllerLibrary(std::filesystem::path animatorFolder)
    : folder(std::move(animatorFolder)) {}

const AnimatorController* AnimatorControllerLibrary::Get(std::string_view name,
                                                         std::string& error) {
    auto found = entries.find(name);
    if (found == entries.end()) {
        Entry entry;
        // The name comes from scene data: it must not reach a file outside the folder.
        if (IsNameInFolder(name))
            entry.controller =
                AnimatorControllerReader::Load(folder / (std::string(name) + ".json"), entry.error);
        else
            entry.error = "'" + LogSafe(name) + "' is not an animator controller name";
        found = entries.emplace(std::string(name), std::move(entry)).first;
    }
    // ERROR is written only on failure; a kept failure repeats its text without reading the file
    // again.
    if (found->second.controller == nullptr) error = found->second.error;
    return found->second.controller.get();
}

const AnimatorController* AnimatorControllerLibrary::Find(std::string_view name) {
    std::string error;
    const AnimatorController* controller = Get(name, error);
    if (controller == nullptr) spdlog::error("{}", error);
    return controller;
}

const AnimatorController* AnimatorControllerLibrary::Add(
    std::unique_ptr<AnimatorController> controller) {
    const std::string name = controller->name;
    // Replacing an entry destroys the controller it held, so no animator may still point at that
    // one.
    Entry& entry = entries[name];
    entry.controller = std::move(controller);
    entry.error.clear();
    return entry.controller.get();
}

}  // namespace dv
