#pragma once

#include <string>

#include "engine/engine.h"

class CameraController;
class PlayerHandler;
class PlayerSystem;
class TouchInput;

namespace Shimrea {
class MetaConfig;
class PlayerSettings;
class TouchSettings;
}  // namespace Shimrea

namespace ShimraManager {

inline constexpr int TARGET_FRAME_RATE = 60;

/// How full the gift bar is, in percent, before the level that follows `levelsComplete`.
/// `period` is (levels of the first gift, levels of each later one, percent a level at first, percent later).
float GiftProgressAfter(int levelsComplete, engine::Vec4 period);

/// Turns each load of the game scene into a playable level: asks for the level, then makes the girl on it.
class GameManager : public engine::Component {
public:
    static void Describe(engine::Fields<GameManager>& fields);
    static engine::Ref<GameManager> Instance() { return _instance.Get(); }

    engine::Ref<CameraController> CameraFollow() const { return cameraFollow; }
    engine::Ref<Shimrea::PlayerSettings> PlayerSettings() const { return _playerSettings; }
    engine::Ref<Shimrea::TouchSettings> TouchSettings() const { return _touchSettings; }
    engine::Ref<Shimrea::MetaConfig> MetaConfig() const { return _metaConfig; }
    /// The runner's light, which the gym switches off.
    engine::Ref<engine::Object> DirectionLight() const { return _directionLight; }
    /// Empty until the level has loaded.
    engine::Ref<::PlayerHandler> PlayerHandler() const { return _playerHandler; }

    /// The coins of the level just won, for the screens that come before the win screen.
    int CoinLevel() const { return _coinLevel; }
    void SetCoinLevel(int coins) { _coinLevel = coins; }

    void ResetSkinToDefault() const;

private:
    void Created() override;
    void BeforeFirstFrame() override;
    void CheckSelectedSkin() const;
    static void CheckDifferentNumLevels();
    /// Reports each milestone that the lifetime total of dollars has crossed, once.
    static void EventTotalDollars(int valueDollars);
    static void LimitViewDistance();
    void LevelLoadedAsync();

    static inline engine::SceneInstance<GameManager> _instance;

    engine::Ref<CameraController> cameraFollow;
    engine::Ref<Shimrea::PlayerSettings> _playerSettings;
    engine::Ref<Shimrea::TouchSettings> _touchSettings;
    engine::Ref<Shimrea::MetaConfig> _metaConfig;
    engine::Ref<PlayerSystem> _playerSystem;
    engine::Ref<TouchInput> _touchInput;
    engine::Ref<engine::Object> _directionLight;
    std::string _selectedPlayerAndroid;  ///< The id of the default skin.

    int _coinLevel = 0;
    engine::Ref<::PlayerHandler> _playerHandler;
};

}  // namespace ShimraManager
