/*
 * Runs the lose screen: one component plays its sound and restarts the level on a click, the other
 * pays the consolation coins. They share no state, and both begin their work when enabled.
 */
#include "screens/results/lose_screen.h"

#include "engine/ui/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/events/game_events.h"
#include "foundation/saves/saves.h"
#include "screens/ads/advertising_adapter.h"
#include "screens/rewards/gift.h"

using namespace engine;

void GameplayLosePanel::Describe(Fields<GameplayLosePanel>& fields) {
    fields.Add("_showInterstitial", &GameplayLosePanel::_showInterstitial)
        .Method("OnClick", &GameplayLosePanel::OnClick);
}

void GameplayLosePanel::Enabled() {
    _isClick = false;
    AudioManager::ToggleMusicQuiet(true);
    AudioManager::PlayOneShot("FAIL");
}

void GameplayLosePanel::OnClick() {
    // Without this a second click would ask for another interstitial and restart again. Enabling
    // the panel rearms it.
    if (std::exchange(_isClick, true)) return;
    if (_showInterstitial) AdvertisingAdapter::Instance()->ShowInterstitial("int_lose");
    // The restart doesn't depend on whether the interstitial was shown.
    GameEvents::OnRestartGame();
}

namespace CompleteProjectCoverTemplate {

void SetGameLoseData::Describe(Fields<SetGameLoseData>& fields) {
    fields.Add("_coins", &SetGameLoseData::_coins)
        .Add("_moneyCount", &SetGameLoseData::_moneyCount)
        .Add("_giftPanelController", &SetGameLoseData::_giftPanelController);
}

void SetGameLoseData::Enabled() {
    _moneyCount->SetNumber(_coins);
    // Paid on enabling, so the coins don't depend on the click.
    Saves::SoftCurrency.Add(_coins);
    if (_giftPanelController) _giftPanelController->UpdateProgressGift();
}

}  // namespace CompleteProjectCoverTemplate
