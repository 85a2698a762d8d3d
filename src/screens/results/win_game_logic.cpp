/*
 * Runs the win screen from payment to the end of the level. SetData starts InitWin, which pays the
 * coins, updates the gift, and holds the gift's animation until the interstitial is over. The
 * gift's events then decide the ending: either the button for multiplied coins appears, or the
 * gift's coins are counted up and the level closes by itself. That close and other exits share one
 * ScreenExit, so only the first takes effect.
 */
#include "screens/results/win_game_logic.h"

#include "engine/ui/text.h"
#include "foundation/events/game_events.h"
#include "foundation/saves/saves.h"
#include "foundation/startup/game_settings_manager.h"
#include "screens/ads/advertising_adapter.h"
#include "screens/ads/reward_buttons.h"
#include "screens/results/screen_exit.h"
#include "screens/results/win_panel_base.h"
#include "screens/rewards/gift.h"

using namespace engine;

void WinGameLogic::Describe(Fields<WinGameLogic>& fields) {
    fields.Add("_moneyCount", &WinGameLogic::_moneyCount)
        .Add("_titleWin", &WinGameLogic::_titleWin)
        .Add("_localizedWin", &WinGameLogic::_localizedWin)
        .Add("_localizedNewSkin", &WinGameLogic::_localizedNewSkin)
        .Add("_rewardIncrease", &WinGameLogic::_rewardIncrease)
        .Add("_imageTitle", &WinGameLogic::_imageTitle)
        .Add("_spriteTitle", &WinGameLogic::_spriteTitle)
        .Add("_addRewardedCoinsButton", &WinGameLogic::_addRewardedCoinsButton)
        .Add("_giftPanelController", &WinGameLogic::_giftPanelController);
}

void WinGameLogic::Created() {
    AdvertisingAdapter& adapter = *AdvertisingAdapter::Instance();
    adapter.InterstitialAdClosed.Add(this, &WinGameLogic::InterstitialCompletedHandler);
    adapter.InterstitialAdShowFail.Add(this, &WinGameLogic::InterstitialShowFailedHandler);

    GiftPanelController& gift = *_giftPanelController;
    gift.OnGiftProgressNotComplete.Add(this, &WinGameLogic::GiftProgressNotComplete);
    gift.OnGiftProgressFillComplete.Add(this, &WinGameLogic::GiftProgressFillComplete);
    // The amount is read when the event fires, not when the handler is added.
    gift.OnGiftProgressComplete.Add(this, [this] { GiftProgressComplete(_giftPanelController->GiftCoins()); });
    gift.OnInitFullItem.Add(this, &WinGameLogic::FullItem);
}

void WinGameLogic::SetData(const IDataProvider& dataProvider) {
    const auto settings = ShimraManager::GameSettingsManager::Instance()->GameSettings();
    _factoryCoin = dataProvider.GetData<int>() + settings->BaseCoinFinish();
    StartRoutine(InitWin());
}

Routine WinGameLogic::InitWin() {
    ShowHeading(WIN);
    PayCoins();
    _giftPanelController->UpdateProgressGift();

    // Has to come before the request, which sets the flag at once if no interstitial is shown.
    // Cleared afterwards, the flag would leave the wait below without an end.
    _interstitialCompleted = false;
    ShowInterstitialWin();
    // Closing and failing to show both set the flag, so a failed interstitial doesn't hold up the
    // gift.
    co_await Until{[this] { return _interstitialCompleted; }};
    _giftPanelController->PlayAnimationGift();
}

void WinGameLogic::ShowHeading(Heading heading) {
    _titleWin->SetTerm(heading == WIN ? _localizedWin : _localizedNewSkin);
    // The heading is the index, so the list needs the win sprite first and the new skin's second.
    _imageTitle->SetSprite(_spriteTitle.at(heading));
}

void WinGameLogic::PayCoins() {
    _lastCoin = _factoryCoin;
    _moneyCount->SetNumber(_lastCoin);
    Saves::SoftCurrency.Add(_lastCoin);

    _addRewardedCoinsButton->SetRewardedCoinsForButton(_lastCoin * (_rewardIncrease + 1));
    // The base amount is already in the balance. With 100 coins and an increase of 2, the button
    // is given 300 and the reward is the remaining 200.
    _addRewardedCoinsButton->SetRewardedCoins(_lastCoin * _rewardIncrease);
    // Stays hidden until the gift turns out incomplete or has no item left to fill.
    _addRewardedCoinsButton->Owner().SetActive(false);
}

void WinGameLogic::ShowInterstitialWin() {
    if (!AdvertisingAdapter::Instance()->ShowInterstitial("int_win")) _interstitialCompleted = true;
}

void WinGameLogic::GiftProgressNotComplete() {
    _addRewardedCoinsButton->Owner().SetActive(true);
}

void WinGameLogic::GiftProgressFillComplete() {
    ShowHeading(NEW_SKIN);
}

void WinGameLogic::GiftProgressComplete(int giftCoins) {
    StartRoutine(CountCoinsUp(_moneyCount, _lastCoin, _lastCoin + giftCoins, DURATION_COIN));
    StartTask(*this, CloseSoon());
}

Routine WinGameLogic::CloseSoon() {
    // Longer than the coin count, which takes 0.5 of these 1.8 seconds, so the total is readable
    // before the screen goes.
    co_await Seconds{HIDE_WIN};
    CloseWinGatePanel();
}

void WinGameLogic::CloseWinGatePanel() {
    // If a button has already left the screen, the late timer must not restart the game again.
    if (!ScreenExit::TryLeave(*this)) return;
    ShowInterstitialWin();
    GameEvents::OnRestartGame();
}
