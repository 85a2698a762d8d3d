#pragma once

#include <string_view>

#include "foundation/settings/game_settings.h"
#include "foundation/settings/store_page_settings.h"

class ArenaConfig;

class Location;

namespace Shimrea {
class LevelSettings;
class ObstacleGirlsSettings;
}  // namespace Shimrea

namespace ShimraManager {

/// Holds the game's settings assets, and picks among their remote variants.
class GameSettingsManager : public engine::Component {
public:
    static void Describe(engine::Fields<GameSettingsManager>& fields);
    static engine::Ref<GameSettingsManager> Instance() { return _instance.Get(); }

    engine::Ref<::GameSettings> GameSettings() const { return _gameSettings; }
    engine::Ref<Shimrea::ObstacleGirlsSettings> ObstacleGirlsSettings() const { return _obstacleGirlsSettings; }
    engine::Ref<Modules::Store::StorePageSettings> StorePageSettings() const { return _storePageSettings; }
    engine::Ref<::ArenaConfig> ArenaConfig() const { return _arenaConfig; }
    engine::Ref<Shimrea::LevelSettings> LevelSettings() const;
    engine::Ref<::Location> Location() const;

    /// The first item of the store with this id, if any.
    engine::Ref<Modules::Store::IItemSettings> GetItem(std::string_view id) const;
    bool HasItemInStore(std::string_view skinId) const { return static_cast<bool>(GetItem(skinId)); }
    void OpenAllItemsInStore() const;

    /// Ends the trial of a skin: the one that was selected before it comes back.
    static void ReturnTriedSkin();

private:
    void Created() override;
    void BeforeFirstFrame() override;
    void ValueRateUs_OnChanged(const std::string& value);

    static inline engine::SceneInstance<GameSettingsManager> _instance;

    engine::Ref<Shimrea::ObstacleGirlsSettings> _obstacleGirlsSettings;
    engine::Ref<::GameSettings> _gameSettings;
    engine::Ref<Modules::Store::StorePageSettings> _storePageSettings;
    engine::Ref<::ArenaConfig> _arenaConfig;
    engine::Ref<Shimrea::LevelSettings> _levelSettings;
    engine::Ref<Shimrea::LevelSettings> _levelSettingsEasier;
    engine::Ref<::Location> _locationOld;
    engine::Ref<::Location> _locationExpensive;
};

}  // namespace ShimraManager
