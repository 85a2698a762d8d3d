/*
 * Passes each static call on to one shared `PreferenceStore`, which keeps a value under the type
 * it was set with, so that a getter has to match the type of the stored value.
 */
#include "engine/storage/preferences.h"

#include "engine/core/per_run.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preference_store.h"

namespace engine {
namespace {

struct DataFolderStore : PreferenceStore {
    DataFolderStore() : PreferenceStore(DataFolder::Path() / "prefs.db") {}
};

PerRun<DataFolderStore> store;

// `Find` gives null for an absent key, and `std::get_if` answers null both for that and for
// another type, so one test covers the two. Nothing is converted: after `SetInt(key, 3)`,
// `GetFloat(key, 0.5f)` gives 0.5.
template <class T, class Fallback>
T Get(std::string_view key, Fallback fallback) {
    const T* value = std::get_if<T>(store->Find(key));
    return value ? *value : T(fallback);
}

}  // namespace

bool Preferences::Has(std::string_view key) {
    return store->Find(key) != nullptr;
}

int Preferences::GetInt(std::string_view key, int fallback) {
    return Get<int>(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return Get<float>(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Get<std::string>(key, fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    store->Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    store->Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    store->Set(key, std::string(value));
}

void Preferences::Remove(std::string_view key) {
    store->Remove(key);
}

Preferences::Together::Together() {
    store->BeginTogether();
}

Preferences::Together::~Together() {
    store->EndTogether();
}

}  // namespace engine
