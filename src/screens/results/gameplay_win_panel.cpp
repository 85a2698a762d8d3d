/*
 * Handles the continue button of a win screen and the two steps that follow such a win. A click
 * first claims the screen's exit, then saves progress, and only then leaves, either back to the
 * gym or by restarting the game.
 */
#include "screens/results/gameplay_win_panel.h"

#include "foundation/events/game_events.h"
#include "foundation/saves/saves.h"
#include "screens/ads/advertising_adapter.h"
#include "screens/results/screen_exit.h"

using namespace engine;

void ShowInterstitialAfterWin() {
    if (!Saves::IsInterstitialAdsPlacementBeforeWin()) AdvertisingAdapter::Instance()->ShowInterstitial("int_win");
}

void CountGymBattleWin() {
    Saves::LevelWinMiniGame.Add(1);
    Saves::BattleSceneLoad.Add(1);
    Saves::BattleLvl.Add(1);
}

namespace CompleteProjectCoverTemplate {

void GameplayWinPanel::Describe(Fields<GameplayWinPanel>& fields) {
    fields.Add("_isWinBoss", &GameplayWinPanel::_isWinBoss)
        .Add("_isMiniGame", &GameplayWinPanel::_isMiniGame)
        .Add("_returnMetaGame", &GameplayWinPanel::_returnMetaGame)
        .Method("OnClick", &GameplayWinPanel::OnClick);
}

void GameplayWinPanel::OnClick() {
    // The button's own flag is tested first, so a repeated click never reaches the shared exit. If
    // another way out was taken, nothing is counted.
    if (std::exchange(isClick, true) || !ScreenExit::TryLeave(*this)) return;
    if (_isWinBoss) Saves::LevelBossHammer.Add(1);
    if (_isMiniGame) {
        CountGymBattleWin();
        _returnMetaGame.Call();
        // A gym battle leaves without the interstitial or the restart.
        return;
    }
    ShowInterstitialAfterWin();
    GameEvents::OnRestartGame();
}

}  // namespace CompleteProjectCoverTemplate
