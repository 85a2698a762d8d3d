/*
 * Hands the screen over between the runner and the gym. When the gym's scene starts,
 * MetaGameController announces the opening, opens the location panel and switches the runner off;
 * when OnCloseMetaGame is raised, LocationController switches the runner on again, reports the
 * closing and opens the start panel. Both go through SetRunnerShown, so whatever one hides the
 * other brings back. The dimming overlay is separate from this and runs as a routine.
 */
#include "gym/location/meta_game_controller.h"

#include "foundation/camera/camera_controller.h"
#include "foundation/events/game_events.h"
#include "foundation/saves/saves.h"
#include "foundation/settings/touch_settings.h"
#include "foundation/startup/game_manager.h"
#include "foundation/ui/ui.h"
#include "gym/location/location_component.h"
#include "gym/visibility.h"
#include "player/contact/player_handler.h"
#include "runner/levels/level_manager.h"
#include "screens/ads/advertising_adapter.h"

using namespace engine;

namespace {

constexpr float BARELY_DIM = 0.01f;
constexpr float FULLY_DIM = 0.6f;

/// The runner's scene stays loaded beneath the gym; only what can be seen or steered is switched.
void SetRunnerShown(bool isShown) {
    // Without a game manager there is no runner to switch, and the gym carries on alone.
    const auto game = ShimraManager::GameManager::Instance();
    if (!game) return;
    SetShown(game->DirectionLight(), isShown);
    game->TouchSettings()->SetIsMovePlayer(isShown);
    if (const auto levels = LevelManager::Instance()) SetShown(levels->CurrentLevel(), isShown);
    SetShown(game->PlayerHandler(), isShown);
    SetShown(game->CameraFollow(), isShown);
}

}  // namespace

void MetaGameController::Describe(Fields<MetaGameController>& fields) {
    fields.Add("_fadeImage", &MetaGameController::_fadeImage).Method("ToFadeImage", &MetaGameController::ToFadeImage);
}

void MetaGameController::ToFadeImage() {
    SetShown(_fadeImage, true);
    StartRoutine(Dim());
}

void MetaGameController::HideFadeImage() {
    SetShown(_fadeImage, false);
}

void MetaGameController::BeforeFirstFrame() {
    if (const auto screens = UI::Instance()) {
        GameEvents::OnOpenMeta();
        screens->Open(PanelId::Location);
    }
    SetRunnerShown(false);
}

Routine MetaGameController::Dim() {
    _fadeImage->SetColor(BLACK.WithAlpha(BARELY_DIM));
    co_await Seconds{TIME_DELAY_ALPHA};
    // The alpha grows with the time passed rather than by frames: halfway, at 0.15 of 0.3 seconds,
    // it is 0.3.
    for (float time = 0; time < TIME_DURATION_ALPHA; time += Time::Delta()) {
        _fadeImage->SetAlpha(Lerp(0, FULLY_DIM, time / TIME_DURATION_ALPHA));
        co_await EndOfFrame{};
    }
    // The loop ends on the first frame at or past the full time, so the last step inside it falls
    // short of the target.
    _fadeImage->SetAlpha(FULLY_DIM);
}

void LocationController::Describe(Fields<LocationController>& fields) {
    fields.Add("_backButton", &LocationController::_backButton)
        .Add("_locationComponent", &LocationController::_locationComponent);
}

void LocationController::OpenMeta() {
    SetShown(_backButton, false);
}

void LocationController::CloseMeta() {
    SetRunnerShown(true);
    if (Saves::ForceRewardedAds.Value() == 0) AdvertisingAdapter::Instance()->ShowInterstitial("int_meta_exit");
    // Raised before the start panel opens; OpenLocationButton listens to it and accepts presses
    // again.
    GameEvents::OnCloseMeta();
    if (_locationComponent) _locationComponent->Owner().Destroy();
    UI::Instance()->Open(PanelId::StartPanel);
    // Comes last, since nothing may use this object once its owner is destroyed.
    Owner().Destroy();
}

void LocationController::Enabled() {
    // Paired with Disabled, so a request to close is heard only while this screen is enabled.
    GameEvents::OnCloseMetaGame.Add(this, &LocationController::CloseMeta);
}

void LocationController::BeforeFirstFrame() {
    GameEvents::OnOpenMeta.Add(this, &LocationController::OpenMeta);
}

void LocationController::Disabled() {
    GameEvents::OnCloseMetaGame.Remove(this, &LocationController::CloseMeta);
}
