/*
 * Gives the rest of the game one place to reach the settings assets, and writes values from Saves
 * into the shared GameSettings. Created publishes the instance and sets the ad level;
 * BeforeFirstFrame then ends any skin trial and starts following the rate-us value. Level settings
 * and location are chosen on each call, so a changed flag counts from the next call on.
 */
#include "foundation/startup/game_settings_manager.h"

#include "foundation/saves/saves.h"
#include "foundation/settings/arena_config.h"
#include "foundation/settings/level_settings.h"
#include "foundation/settings/obstacle_girls_settings.h"
#include "foundation/startup/start_order.h"
#include "gym/location/location.h"

using namespace engine;

namespace ShimraManager {
namespace {
constexpr int DEFAULT_RATE_US_LEVEL = 3;
}

void GameSettingsManager::Describe(Fields<GameSettingsManager>& fields) {
    fields.Order(StartOrder::SETTINGS_MANAGER)
        .Add("_obstacleGirlsSettings", &GameSettingsManager::_obstacleGirlsSettings)
        .Add("_gameSettings", &GameSettingsManager::_gameSettings)
        .Add("_storePageSettings", &GameSettingsManager::_storePageSettings)
        .Add("_arenaConfig", &GameSettingsManager::_arenaConfig)
        .Add("_levelSettings", &GameSettingsManager::_levelSettings)
        .Add("_levelSettingsEasier", &GameSettingsManager::_levelSettingsEasier)
        .Add("_locationOld", &GameSettingsManager::_locationOld)
        .Add("_locationExpensive", &GameSettingsManager::_locationExpensive);
}

Ref<Shimrea::LevelSettings> GameSettingsManager::LevelSettings() const {
    return Saves::EasierLevels.Value() ? _levelSettingsEasier : _levelSettings;
}

Ref<Location> GameSettingsManager::Location() const {
    return Saves::MetaExpensive.Value() ? _locationExpensive : _locationOld;
}

// Searches page by page in store order, so with duplicate ids the earliest item wins.
// HasItemInStore relies on the empty result for an unknown id.
Ref<Modules::Store::IItemSettings> GameSettingsManager::GetItem(std::string_view id) const {
    for (const auto& page : _storePageSettings->StorePages()) {
        for (const auto& item : page.Items()) {
            if (item->Id() == id) return item;
        }
    }
    return {};
}

void GameSettingsManager::OpenAllItemsInStore() const {
    for (const auto& page : _storePageSettings->StorePages()) {
        for (const auto& item : page.Items()) Saves::StoreItem(*item).SetIsLocked(false);
    }
}

// Without a remembered skin it returns early, which keeps a selection that was made outside a
// trial.
void GameSettingsManager::ReturnTriedSkin() {
    const std::string selectedBefore = Saves::SelectedTrySkinItem.Value();
    if (selectedBefore.empty()) return;
    Saves::SelectedStoreItem.SetValue(selectedBefore);
    Saves::SelectedTrySkinItem.SetValue("");
}

void GameSettingsManager::Created() {
    _instance.Set(this);
    _gameSettings->SetAdsWatchLevel(Saves::GetNumberInterstitialLevel());
}

void GameSettingsManager::BeforeFirstFrame() {
    ReturnTriedSkin();
    Saves::ValueRateUs.OnChanged().Add(this, &GameSettingsManager::ValueRateUs_OnChanged);
    // Subscribing reports only later changes, so the value that is already saved is applied by
    // hand.
    ValueRateUs_OnChanged(Saves::ValueRateUs.Value());
}

// A value of "5" sets level 5, while text that doesn't parse as a number falls back to 3.
void GameSettingsManager::ValueRateUs_OnChanged(const std::string& value) {
    _gameSettings->SetNumberLevelRateUs(ParseInt(value).value_or(DEFAULT_RATE_US_LEVEL));
}

}  // namespace ShimraManager
