/*
 * Starts the game scene: it checks the selected skin, asks LevelManager for a level, refreshes the
 * gift bar and limits how far the camera draws. The girl has to wait for the level's loaded event,
 * when LevelLoadedAsync makes her and hands her to the touch input, the camera and the player
 * system. Gift progress and dollar milestones are worked out from Saves, so they carry over from
 * one load to the next.
 */
#include "foundation/startup/game_manager.h"

#include "engine/render/camera.h"
#include "foundation/saves/saves.h"
#include "foundation/settings/meta_config.h"
#include "foundation/startup/game_settings_manager.h"
#include "foundation/startup/start_order.h"
#include "player/states/player_system.h"
#include "runner/levels/level_manager.h"
#include "sdk/analytics/events_analytics.h"

using namespace engine;

namespace ShimraManager {
namespace {

constexpr float FULL_GIFT = 100;
constexpr float CULL_DISTANCE = 140;
/// The water reaches to the horizon.
constexpr int UNCULLED_LAYER = 4;
constexpr int DOLLARS_PER_MILESTONE = 2500;

}  // namespace

// Counts the levels within the current gift, wrapping to 0 when it is full. Rounding up handles
// steps that don't divide 100: at 30 percent a gift takes 4 levels, and the bar reads 0, 30, 60,
// 90. With a period of (3, 5, 34, 20), 2 levels give 68, 3 give 0, and 10 give (10 - 3) mod 5 = 2
// steps, so 40.
float GiftProgressAfter(int levelsComplete, Vec4 period) {
    const auto levels = static_cast<float>(levelsComplete);
    if (period.x < levels) return std::fmod(levels - period.x, std::ceil(FULL_GIFT / period.w)) * period.w;
    return period.z * static_cast<float>(SafeRemainder(std::max(levelsComplete, 0), CeilToInt(FULL_GIFT / period.z)));
}

void GameManager::Describe(Fields<GameManager>& fields) {
    fields.Order(StartOrder::GAME_MANAGER)
        .Add("cameraFollow", &GameManager::cameraFollow)
        .Add("_playerSettings", &GameManager::_playerSettings)
        .Add("_touchSettings", &GameManager::_touchSettings)
        .Add("_metaConfig", &GameManager::_metaConfig)
        .Add("_playerSystem", &GameManager::_playerSystem)
        .Add("_touchInput", &GameManager::_touchInput)
        .Add("_directionLight", &GameManager::_directionLight)
        .Add("_selectedPlayerAndroid", &GameManager::_selectedPlayerAndroid);
}

void GameManager::ResetSkinToDefault() const {
    Saves::SelectedStoreItem.SetValue(_selectedPlayerAndroid);
    Saves::ApplicationVersion.SetValue(Application::Current().Options().version);
}

void GameManager::Created() {
    _instance.Set(this);
    GameEvents::OnGamePalitra();
}

void GameManager::BeforeFirstFrame() {
    CheckSelectedSkin();
    Application::Current().SetTargetFrameRate(TARGET_FRAME_RATE);
    // A generated level is there at once, so listen first.
    LevelManager::OnLevelLoadAsync.Add(this, &GameManager::LevelLoadedAsync);
    LevelManager::Instance()->LoadLevel();
    CheckDifferentNumLevels();
    Saves::DollarCurrencyFull.OnChanged().Add(this, EventTotalDollars);
    LimitViewDistance();
}

// GameSettingsManager has the earlier start order, so a tried skin has already been swapped back
// when the selection is checked here.
void GameManager::CheckSelectedSkin() const {
    if (Saves::IsFirstApplicationStart()) return ResetSkinToDefault();
    const std::string skinId = Saves::SelectedStoreItem.Value();
    if (GameSettingsManager::Instance()->HasItemInStore(skinId)) return;
    Log::Info("Skin ({}) is not included in store. Set default instead", skinId);
    ResetSkinToDefault();
}

// Overwrites the saved progress with one derived from the completed levels, so a changed period
// takes effect at the next scene load.
void GameManager::CheckDifferentNumLevels() {
    const Vec4 period = Saves::GetPeriodGift();
    GameSettings& settings = *GameSettingsManager::Instance()->GameSettings();
    settings.SetGiftProgressDelta(period.w);
    settings.SetGiftProgressDeltaFirst(period.z);
    Saves::GiftProgress.SetValue(GiftProgressAfter(Saves::LevelComplete.Value(), period));
}

// A single change can cross several milestones, hence the loop. With the milestone at 1, a total
// of 7600 gives 7600 / 2500 = 3, so 2500, 5000 and 7500 are reported and the milestone ends at 4.
// Without analytics it doesn't advance, and the reports wait for a later change.
void GameManager::EventTotalDollars(int valueDollars) {
    const auto analytics = EventsAnalytics::Instance();
    const Saves::PrefsInt& milestone = Saves::LevelDollarsAnalytics;
    while (analytics && valueDollars / DOLLARS_PER_MILESTONE >= milestone.Value()) {
        analytics->AnalyticsEventMetaTotalDollars(
            FormatGeneral(static_cast<float>(milestone.Value()) * DOLLARS_PER_MILESTONE));
        milestone.Add(1);
    }
}

void GameManager::LimitViewDistance() {
    Camera::CullDistances& distances = Camera::Main()->cullDistances;
    // Filling overwrites every layer, so this layer's own distance is kept aside and put back.
    const float unculled = distances[UNCULLED_LAYER];
    distances.fill(CULL_DISTANCE);
    distances[UNCULLED_LAYER] = unculled;
}

void GameManager::LevelLoadedAsync() {
    // Stops listening first, so that a later level load doesn't make a second girl.
    LevelManager::OnLevelLoadAsync.Remove(this, &GameManager::LevelLoadedAsync);
    const Ref<Object> spawn = Scenes::FindTagged("Respawn");
    if (!spawn) Log::Error("The level has no object tagged Respawn: the girl starts at the origin");

    const Vec2 healths(_playerSettings->MaxXP(), _playerSettings->MinXp());
    _playerHandler = PlayerHandler::CreatePlayer(healths, _playerSystem, spawn);
    _touchInput->SetPlayerHandler(_playerHandler);
    cameraFollow->Setup(*_playerHandler);
    // A copy of the event: handlers that come later don't hear of this level.
    StartRoutine(_playerSystem->Setup(_playerHandler, Event<>(GameEvents::OnGameLoad)));
}

}  // namespace ShimraManager
