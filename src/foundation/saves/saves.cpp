/*
 * Stores the table's defaults once a run, and answers questions that rest on a stored mark or on a
 * store item's settings.
 */
#include "foundation/saves/saves.h"

#include "engine/storage/preferences.h"
#include "foundation/settings/store_item_settings.h"

using namespace engine;

namespace Modules::Saves {
namespace {

PerRun<bool> areDefaultsWritten;

// The key's presence is the mark, so asking uses up the answer: the next call with that key
// returns false.
bool IsFirstTime(std::string_view key) {
    if (Preferences::Has(key)) return false;
    Preferences::SetInt(key, 1);
    return true;
}

}  // namespace

void WriteDefaultsOnce() {
    // The flag goes up before the writes, so a call that comes back here from WriteBack returns at
    // once instead of recursing.
    if (std::exchange(*areDefaultsWritten, true)) return;
#define SAVED(Type, name, key, valueIfNone) name.WriteBack();
#include "foundation/saves/saves_table.inc"
#undef SAVED
}

bool IsFirstApplicationStart() {
    return IsFirstTime("FirstApplicationStart");
}

bool IsFirstVibrationInit() {
    return IsFirstTime("FirstVibrationInit");
}

StoreItemPrefs StoreItem(const Store::IItemSettings& item) {
    return StoreItemPrefs(item);
}

bool IsWeightItem(const Store::IItemSettings& item, int weight) {
    const auto* weighted = dynamic_cast<const StoreItemSettingsExtended*>(&item);
    return (weighted ? weighted->Weight() : 0) <= weight;
}

}  // namespace Modules::Saves
