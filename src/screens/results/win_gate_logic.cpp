/*
 * Pays for a won battle as soon as the screen is enabled, then sets up the buttons and the wheel
 * around the amount just paid. Enabled picks the gym's or the boss's payment, which fills
 * `_currencies` (and `_coins` for a boss) and sets the prize kind on both buttons; Init reads that
 * kind back, so it must run after the payment. The wheel opens after a short delay. Reward then
 * counts the number up and starts the delayed exit, which restarts the game after a boss and
 * returns to the gym after a gym battle.
 */
#include "screens/results/win_gate_logic.h"

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/events/game_events.h"
#include "foundation/saves/saves.h"
#include "foundation/settings/game_settings.h"
#include "foundation/startup/game_settings_manager.h"
#include "screens/ads/advertising_adapter.h"
#include "screens/ads/reward_buttons.h"
#include "screens/results/bonus_gate_win.h"
#include "screens/results/gameplay_win_panel.h"
#include "screens/results/screen_exit.h"
#include "screens/results/sequences.h"

using namespace engine;

namespace {

constexpr int FIRST_HAMMER_LEVEL = 5;
constexpr float WHEEL_DELAY = 0.1f;

/// Hammers build the gym, so where the remote value moves its opening they wait for that.
bool BossPaysHammers() {
    bool isOldConfig = false;
    const int gymLevel = Saves::GetMetaLevel(isOldConfig);
    const int level = Saves::LevelComplete.Value();
    // With a gym level of 5, level 5 still pays no hammers unless `isOldConfig` is set, and level
    // 6 does. Below level 5 the answer is false either way.
    return level >= FIRST_HAMMER_LEVEL && (isOldConfig || level > gymLevel);
}

int BossCoins() {
    const GameSettings& settings = *ShimraManager::GameSettingsManager::Instance()->GameSettings();
    const auto bossesBeaten = static_cast<float>(Saves::FightAssComplete.Value());
    // Only the product loses its fraction: a coefficient of 2.5 and 3 beaten bosses add 7 to the
    // default, not 7.5.
    return settings.DefaultBossCoin() + TruncateToInt(settings.CoeffBoss() * bossesBeaten);
}

}  // namespace

void WinGateLogic::Describe(Fields<WinGateLogic>& fields) {
    fields.Base<WinPanelBase>()
        .Add("_firstSession", &WinGateLogic::_firstSession)
        .Add("_bonusGateWin", &WinGateLogic::_bonusGateWin)
        .Add("_gameplayWinPanel", &WinGateLogic::_gameplayWinPanel)
        .Add("_hammerUp", &WinGateLogic::_hammerUp)
        .Add("_coinImg", &WinGateLogic::_coinImg)
        .Add("_hammerImg", &WinGateLogic::_hammerImg)
        .Add("_restartBtn", &WinGateLogic::_restartBtn)
        .Add("_returnMetaGame", &WinGateLogic::_returnMetaGame);
}

void WinGateLogic::Init() {
    // Read before the save is set to 1 below. The other way round this would always be false, and
    // the free reward would never be offered.
    const bool isFirstScreen = Saves::OpenLocation.Value() == 0;
    const bool isFree = isFirstScreen && Saves::IsInterstitialAdsPlacementBossFreeWin() && !IsGymBattle();
    Saves::OpenLocation.SetValue(1);

    // `_coins` is shown only for a boss that paid no hammers. A gym battle sets the kind to "not
    // coins", so its amount comes from `_currencies`, although that is paid in coins.
    const int amount = _addRewardedHammersButton->IsCoins() ? _coins : _currencies;
    _moneyCount->SetNumber(amount);
    _firstSession->SetRewardedHammersForButton(amount);
    _firstSession->SetRewardedHammers(amount);
    _bonusGateWin->SetCountDiamond(amount);
    _bonusGateWin->SetAddRewardedhammers(isFree ? _firstSession : _addRewardedHammersButton);

    // The free reward can't be turned down.
    _restartBtn->SetAlpha(isFree ? 0 : 1);
    _restartBtn->SetInteractable(!isFree);
    _restartBtn->SetBlocksPointer(!isFree);
    _firstSession->Owner().SetActive(isFree);
    _addRewardedHammersButton->Owner().SetActive(!isFree);
    if (isFree) {
        _baseWinSequences->ToCompleteRewardBoss();
    } else {
        _baseWinSequences->ToInitUsual();
    }
    StartRoutine(OpenWheelSoon());
}

void WinGateLogic::Reward(bool /*isFirstSession*/) {
    _bonusGateWin->OnHide();
    StartRoutine(DoCoin(_currencies, _bonusGateWin->FinnalyCoins(), DURATION_COIN));
    // Runs beside the count above, which takes 0.5 seconds. The exit waits 1.8, so the final
    // number stands for a while before the screen goes.
    StartRoutine(CloseSoon());
}

void WinGateLogic::Enabled() {
    if (IsGymBattle()) {
        PayGymBattle();
    } else {
        PayBoss();
    }
    Init();
}

bool WinGateLogic::IsGymBattle() const {
    return _addRewardedHammersButton->IsDiamond();
}

void WinGateLogic::PayGymBattle() {
    // With the default values of 2 and 2, a saved count of 3 pays 2 + 3 * 2 = 8.
    _currencies = _rewardIncrease + Saves::LevelWinMiniGame.Value() * _hammerUp;
    Saves::SoftCurrency.Add(_currencies);
    ShowPrizeKind(false);
}

void WinGateLogic::PayBoss() {
    _coins = BossCoins();
    _currencies = _rewardIncrease + Saves::LevelBossHammer.Value() * _hammerUp;
    // The coins are paid for every boss. Hammers come on top of them, and then only the hammers
    // are shown.
    Saves::SoftCurrency.Add(_coins);
    const bool paysHammers = BossPaysHammers();
    if (paysHammers) Saves::HardCurrency.Add(_currencies);
    ShowPrizeKind(!paysHammers);
}

void WinGateLogic::ShowPrizeKind(bool isCoins) {
    // Both buttons get the kind, since Init decides only later which of the two is visible.
    for (const auto& button : {_addRewardedHammersButton, _firstSession}) {
        button->SetIsCoins(isCoins);
        button->Init(isCoins);
    }
    _coinImg->SetActive(isCoins);
    _hammerImg->SetActive(!isCoins);
}

Routine WinGateLogic::OpenWheelSoon() {
    co_await Seconds{WHEEL_DELAY};
    _bonusGateWin->OnBonusGateMenu();
}

Routine WinGateLogic::CloseSoon() {
    co_await NextFrame{};
    co_await Seconds{HIDE_WIN};
    // If the exit is refused, the routine ends here: no win is counted, and nothing is restarted
    // from this place.
    if (!ScreenExit::TryLeave(*_gameplayWinPanel)) co_return;
    if (IsGymBattle()) {
        LeaveGymBattle();
    } else {
        LeaveBoss();
    }
}

void WinGateLogic::LeaveBoss() const {
    // Raised only after a win that paid hammers, so coin wins don't make the first hammer prize
    // larger. As it happens on leaving, it counts from the next boss on.
    if (!_addRewardedHammersButton->IsCoins()) Saves::LevelBossHammer.Add(1);
    TryShowInterstitial();
    GameEvents::OnRestartGame();
}

void WinGateLogic::LeaveGymBattle() {
    CountGymBattleWin();
    _returnMetaGame.Call();
    Owner().SetActive(false);
}

void WinGateLogic::TryShowInterstitial() {
    if (Saves::IsInterstitialAdsPlacementBeforeWin()) return;
    AdvertisingAdapter::Instance()->ShowInterstitial("complete_show_interstitial");
}
