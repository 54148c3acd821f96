/*
 * Reads prefab files on demand and keeps the outcome of each lookup by name. Lookup is the one way
 * into that cache: Load hands out what it holds as parsed, while Get first runs a trial build and
 * stores the verdict in the same entry. That build gets this library too, so calls can nest while
 * a check is under way.
 */
#include "engine/sceneio/PrefabLibrary.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/LogSafe.h"
#include "engine/core/NameInFolder.h"
#include "engine/sceneio/JsonFile.h"
#include "engine/sceneio/JsonPrefab.h"
#include "engine/sceneio/ObjectBuilder.h"
#include "engine/sceneio/ValueReader.h"

namespace dv {

PrefabLibrary::PrefabLibrary(std::filesystem::path prefabFolder,
                             const ComponentRegistry& componentRegistry)
    : folder(std::move(prefabFolder)), registry(componentRegistry) {}

PrefabLibrary::~PrefabLibrary() {
    // Without an engine no object is left to wait (a library kept to the end of the process).
    if (!Engine::Exists()) return;
    // Index loop: a build may place more that waits.
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        if (GameObject* object = waiting[i].Get()) object->BuildDeferredContent();
    }
}

void PrefabLibrary::AddWaiting(GameObject& object) {
    // Entries that are empty or already have their content are dropped on each add, which keeps
    // the list from growing with every instance ever placed.
    std::erase_if(waiting,
                  [](const Ref<GameObject>& each) { return !each || !each->HasDeferredContent(); });
    waiting.emplace_back(&object);
}

const Prefab* PrefabLibrary::Get(std::string_view name, std::string& error) {
    Entry& entry = Lookup(name);
    // The trial build runs at most once per name, because the state leaves NotYet before the
    // builder starts. Without that, a prefab that reaches itself through Get would start checks
    // without end.
    if (entry.prefab != nullptr && entry.check == Check::NotYet) {
        // Running while the check builds it: a prefab may refer to itself as a template.
        entry.check = Check::Running;
        ObjectBuilder builder(registry, *this);
        std::string why;
        const bool passed = builder.CheckPrefab(*entry.prefab, why);
        entry.check = passed ? Check::Passed : Check::Failed;
        if (!passed) entry.error = "prefab '" + std::string(name) + "' is broken: " + why;
    }
    // Running passes this test as Passed does, so a nested call gets the prefab before its verdict
    // is known. After a failed check the parsed prefab stays in the entry, and Load still returns
    // it.
    if (entry.prefab == nullptr || entry.check == Check::Failed) {
        error = entry.error;
        return nullptr;
    }
    return entry.prefab.get();
}

const Prefab* PrefabLibrary::Find(std::string_view name) {
    std::string error;
    const Prefab* prefab = Get(name, error);
    if (prefab == nullptr) spdlog::error("{}", error);
    return prefab;
}

const JsonPrefab* PrefabLibrary::Load(std::string_view name, std::string& error) {
    Entry& entry = Lookup(name);
    if (entry.prefab == nullptr) error = entry.error;
    return entry.prefab.get();
}

PrefabLibrary::Entry& PrefabLibrary::Lookup(std::string_view name) {
    // Get holds its Entry reference across a build that may add entries here; std::map keeps such
    // references valid, which a vector or a rehashed flat table would not.
    const auto found = entries.find(name);
    if (found != entries.end()) return found->second;
    Entry entry;
    // A failed read is stored too, with a null prefab and its message, so a file added later under
    // that name is not noticed by this library.
    entry.prefab = Read(std::string(name), entry.error);
    return entries.emplace(std::string(name), std::move(entry)).first->second;
}

std::unique_ptr<JsonPrefab> PrefabLibrary::Read(const std::string& name, std::string& error) {
    if (!IsNameInFolder(name)) {
        error = "'" + LogSafe(name) + "' is not a prefab name";
        return nullptr;
    }
    const std::filesystem::path path = folder / (name + ".json");
    if (!std::filesystem::is_regular_file(path)) {
        error = "unknown prefab '" + name + "' (no file " + path.string() + ")";
        return nullptr;
    }
    nlohmann::json root;
    if (!JsonFile::Read(path, root, error)) return nullptr;
    if (!root.is_object()) {
        error = path.string() + ": a prefab file holds one object entry, got " +
                ValueReader::Show(root);
        return nullptr;
    }
    return std::make_unique<JsonPrefab>(name, path.string(), std::move(root), registry, *this);
}

}  // namespace dv
