/*
 * Passes each call on to one process-wide store that it does not own. Every method fetches the
 * pointer once through Store(), which also reports a missing store, and then forwards or falls
 * back. The atomic covers only the swap of the pointer: a call that has already fetched the old
 * store goes on using it, so that store must outlive such calls.
 */
#include "engine/storage/SavedData.h"

#include <spdlog/spdlog.h>

#include <atomic>

namespace dv {

namespace {
std::atomic<KeyValueStore*> installedStore{nullptr};
// Set once the missing store was reported, so a game calling every frame logs one line.
std::atomic<bool> missingReported{false};
}  // namespace

void SavedData::Install(KeyValueStore* store) {
    installedStore.store(store);
    // A later stretch without a store is reported again.
    if (store != nullptr) missingReported.store(false);
}

KeyValueStore* SavedData::Store() {
    KeyValueStore* store = installedStore.load();
    // exchange sets the flag and answers its old value in one step, so of several threads arriving
    // together only one logs.
    if (store == nullptr && !missingReported.exchange(true))
        spdlog::error(
            "SavedData used with no profile installed: values are neither read nor saved");
    return store;
}

int SavedData::GetInt(std::string_view key, int defaultValue) {
    KeyValueStore* store = Store();
    return store != nullptr ? store->GetInt(key, defaultValue) : defaultValue;
}

float SavedData::GetFloat(std::string_view key, float defaultValue) {
    KeyValueStore* store = Store();
    return store != nullptr ? store->GetFloat(key, defaultValue) : defaultValue;
}

std::string SavedData::GetString(std::string_view key, std::string_view defaultValue) {
    KeyValueStore* store = Store();
    return store != nullptr ? store->GetString(key, defaultValue) : std::string(defaultValue);
}

void SavedData::SetInt(std::string_view key, int value) {
    // Dropped, not queued: a value set before Install does not reach a store installed later.
    if (KeyValueStore* store = Store()) store->SetInt(key, value);
}

void SavedData::SetFloat(std::string_view key, float value) {
    if (KeyValueStore* store = Store()) store->SetFloat(key, value);
}

void SavedData::SetString(std::string_view key, std::string_view value) {
    if (KeyValueStore* store = Store()) store->SetString(key, value);
}

bool SavedData::HasKey(std::string_view key) {
    KeyValueStore* store = Store();
    // With no store, no key counts as saved.
    return store != nullptr && store->HasKey(key);
}

void SavedData::DeleteKey(std::string_view key) {
    if (KeyValueStore* store = Store()) store->DeleteKey(key);
}

void SavedData::DeleteAll() {
    if (KeyValueStore* store = Store()) store->DeleteAll();
}

}  // namespace dv
