/*
 * Turns a press on a reward button into a request for a rewarded video, and pays what the button
 * offers at most once between two enablings. A press wraps the subclass's Offer in a closure that
 * shares the paid flag with the button, and hands it to the adapter with the placement. Result
 * buttons then wait for the adapter's closed event, which either finishes the screen or reports
 * that nothing was paid. Amounts must be set before the press, since Offer copies them when the
 * video is asked for.
 */
#include "screens/ads/reward_buttons.h"

#include "engine/render/particles.h"
#include "engine/ui/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/saves/saves.h"
#include "foundation/utils/money_format.h"
#include "screens/ads/advertising_adapter.h"
#include "screens/ads/rewarded_ads_ability_control.h"
#include "screens/results/win_panel_base.h"
#include "sdk/analytics/events_analytics.h"

using namespace engine;

void RewardButton::Describe(Fields<RewardButton>& fields) {
    fields.Method("OnClick", &RewardButton::OnClick);
}

void RewardButton::OnClick() {
    AdvertisingAdapter::Instance()->ShowRewardedVideo(OfferOnce(), Placement());
}

// The closure holds the shared flag and not the button, so it can still run once the button has
// gone. Two presses make two closures over one flag: whichever runs first pays, and the other does
// nothing until Enabled clears the flag.
RewardButton::Payment RewardButton::OfferOnce() {
    return [isPaid = _isSuccsed, pay = Offer()] {
        // The flag is set before the payment runs, so a payment that led back here would find it
        // true and stop.
        if (!std::exchange(*isPaid, true)) pay();
    };
}

void ResultRewardButton::Describe(Fields<ResultRewardButton>& fields) {
    fields.Base<RewardButton>()
        .Add("_noThanksText", &ResultRewardButton::_noThanksText)
        .Add("_continueText", &ResultRewardButton::_continueText)
        .Add("_continueButton", &ResultRewardButton::_continueButton)
        .Add("_fx", &ResultRewardButton::_fx)
        .Add("_ifFirstSession", &ResultRewardButton::_ifFirstSession)
        .Add("_bonusGateX", &ResultRewardButton::_bonusGateX);
}

void ResultRewardButton::Enabled() {
    RewardButton::Enabled();
    // The close event is not heard while the button is disabled, so a wait left over from the last
    // showing is dropped here.
    _awaitsClose = false;
    AdvertisingAdapter::Instance()->OnRewardedAdClosed.Add(this, &ResultRewardButton::RewardedClosed);
    ShowAmount();
    if (_fx) {
        _fx->SetActive(false);
        // Finish moves the effect out to the button's parent, so each enabling has to bring it
        // back under the button.
        _fx->SetParent(&Owner());
    }
}

void ResultRewardButton::Disabled() {
    if (const auto adapter = AdvertisingAdapter::Instance()) adapter->OnRewardedAdClosed.RemoveAll(this);
}

void ResultRewardButton::OnClick() {
    if (!_ifFirstSession && Saves::ForceRewardedAds.Value() == 0) {
        // Set before the request: if the close came within that call, setting it afterwards would
        // leave it true with no close to clear it.
        _awaitsClose = true;
        return RewardButton::OnClick();
    }
    Pay();
    Finish();
}

void ResultRewardButton::RewardedClosed() {
    _awaitsClose = false;
    // The paid flag tells a rewarded video from a skipped one. After a skip the button stays on
    // the screen and can be pressed again.
    if (IsPaid()) {
        Finish();
    } else {
        OnRewardedClosed();
    }
}

void ResultRewardButton::Finish() {
    if (_noThanksText) _noThanksText->SetActive(false);
    if (_fx) {
        _fx->SetParent(Owner().Parent());  // It plays on when the button has gone.
        _fx->SetActive(true);
        if (const auto particles = _fx->GetInChildren<Particles>()) particles->Restart();
    }
    if (!_ifFirstSession) {
        // These two are used without a test, so they must be set on any button that can finish
        // outside the first session.
        _continueText->SetActive(true);
        _continueButton->SetActive(true);
    }
    if (const auto screen = GetInParents<Shimrea::WinPanelBase>()) screen->Reward(_ifFirstSession);
    Owner().SetActive(false);
}

void AddRewardedCoinsButton::Describe(Fields<AddRewardedCoinsButton>& fields) {
    fields.Base<ResultRewardButton>().Add("_buttonText", &AddRewardedCoinsButton::_buttonText);
}

// Changes only the label. The payment comes from _rewardedCoins, so with 100 coins already paid
// and 200 to come, the caller sets 300 here and 200 there.
void AddRewardedCoinsButton::SetRewardedCoinsForButton(int coins) {
    _rewardedCoinsForButton = coins;
    ShowAmount();
}

void AddRewardedCoinsButton::ShowAmount() {
    _buttonText->SetNumber(_rewardedCoinsForButton);
}

RewardButton::Payment AddRewardedCoinsButton::Offer() {
    return [coins = _rewardedCoins] { Saves::SoftCurrency.Add(coins); };
}

void AddRewardedHammersButton::Describe(Fields<AddRewardedHammersButton>& fields) {
    using Self = AddRewardedHammersButton;
    fields.Base<ResultRewardButton>()
        .Add("_buttonText", &Self::_buttonText)
        .Add("_getLocalized", &Self::_getLocalized)
        .Add("_isCoins", &Self::_isCoins)
        .Add("_isDiamond", &Self::_isDiamond)
        .Add("_hammerIcon", &Self::_hammerIcon)
        .Add("_coinIcon", &Self::_coinIcon)
        .Add("_fxHammer", &Self::_fxHammer)
        .Add("_fxCoin", &Self::_fxCoin);
}

// Both flags must be set before this call, as the icon depends on _isDiamond and the placement on
// both. With isCoin and _isDiamond both true, showsCoin is false and _fxHammer is taken. Enabled
// hides and reparents the effect that _fx holds at that moment, so one chosen later waits for the
// next enabling.
void AddRewardedHammersButton::Init(bool isCoin) {
    const bool showsCoin = isCoin && !_isDiamond;
    _hammerIcon->SetActive(!showsCoin);
    _coinIcon->SetActive(showsCoin);
    _fx = showsCoin ? _fxCoin : _fxHammer;
    // Its look must be lit by the videos of the placement that it will ask for.
    if (const auto look = GetInChildren<RewardedAdsAbilityControl>(Inactive::Include))
        look->ChangePlacement(Placement());
}

void AddRewardedHammersButton::Enabled() {
    ResultRewardButton::Enabled();
    AdvertisingAdapter::Instance()->RewardedVideoAdReward.Add(this, &AddRewardedHammersButton::RewardedVideoAdReward);
}

void AddRewardedHammersButton::Disabled() {
    ResultRewardButton::Disabled();
    if (const auto adapter = AdvertisingAdapter::Instance()) adapter->RewardedVideoAdReward.RemoveAll(this);
}

// The reward can arrive by this event or by the closure given to the adapter, and the paid flag
// lets only the first of them pay. While the video is still open, this only pays and
// RewardedClosed finishes the screen afterwards.
void AddRewardedHammersButton::RewardedVideoAdReward() {
    if (IsPaid()) return;
    Pay();
    // Some networks report the reward after the video has closed as skipped, when the wheel swings again: it is
    // paid where the needle is then, and no close will follow to finish the screen.
    if (!AwaitsClose()) Finish();
}

void AddRewardedHammersButton::SetRewardedHammersForButton(int amount) {
    _rewardedHammersForButton = amount;
    ShowAmount();
}

void AddRewardedHammersButton::ShowAmount() {
    for (const auto& text : _buttonText) text->SetText(_getLocalized.Format(_rewardedHammersForButton));
}

// _isCoins outranks _isDiamond here and in Offer. The two orders must stay the same, or a video
// would be asked for under one prize and pay another.
std::string AddRewardedHammersButton::Placement() const {
    if (_isCoins) return "boss_get_coins";
    return _isDiamond ? "meta_get_coins" : "boss_get_hammers";
}

RewardButton::Payment AddRewardedHammersButton::Offer() {
    const int amount = _rewardedHammers;
    if (_isCoins) return [amount] { Saves::SoftCurrency.Add(amount); };
    // The multiplier is only reported, not applied: an amount of 30 with a multiplier of 3 adds
    // 30. Both are copied together, so the report fits the payment even if the button changes
    // during the video.
    return [amount, multiplier = BonusGateX(), isGymBattle = _isDiamond] {
        const auto analytics = EventsAnalytics::Instance();
        if (isGymBattle) {
            if (analytics) analytics->AnalyticsEventMetaCoinsMultiplier(multiplier);
            Saves::SoftCurrency.Add(amount);
        } else {
            if (analytics) analytics->AnalyticsEventBossHammersMultiplier(multiplier);
            Saves::HardCurrency.Add(amount);
        }
    };
}

void AddRewardedDolllarsButton::Describe(Fields<AddRewardedDolllarsButton>& fields) {
    fields.Base<RewardButton>()
        .Add("_buttonText", &AddRewardedDolllarsButton::_buttonText)
        .Add("_getLocalized", &AddRewardedDolllarsButton::_getLocalized);
}

void AddRewardedDolllarsButton::SetRewardedHammersForButton(int dollars) {
    _rewardedHammersForButton = dollars;
    for (const auto& text : _buttonText) text->SetText(_getLocalized.Format(FormatAmount(dollars)));
}

// The button is held by a handle and tested when the payment runs, since it may be hidden or gone
// by then. If it is on screen below a panel, the panel gets the dollars and has to credit them, as
// nothing is saved in that branch.
RewardButton::Payment AddRewardedDolllarsButton::Offer() {
    return [button = Ref<Object>(&Owner()), dollars = _rewardedHammersForButton] {
        const bool isOnScreen = button && button->IsActiveInHierarchy();
        if (const auto panel = isOnScreen ? button->GetInParents<IDollarRewardPanel>() : nullptr) {
            AudioManager::PlayOneShot("CASH_REGISTER");
            panel->UpdateCount(dollars);
        } else {
            Saves::DollarCurrency.Add(dollars);
            Saves::DollarCurrencyFull.Add(dollars);
        }
        if (button) button->SetActive(false);
    };
}
