/*
 * Fills a gift step by step and, once it is full, lets the player open or refuse it.
 * UpdateProgressGift picks the skin and draws the fill reached so far; PlayAnimationGift must come
 * after it, as it saves the next value and animates from the one drawn. When the fill ends,
 * ShowButtons brings up the open button or reports that the gift isn't complete. Opening pays and
 * refusing doesn't, but both clear the saved progress and skin id, through which the three classes
 * share their state.
 */
#include "screens/rewards/gift.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/events/game_events.h"
#include "foundation/saves/saves.h"
#include "foundation/startup/game_settings_manager.h"
#include "foundation/utils/function_timer.h"
#include "screens/ads/rewarded_ads_ability_control.h"
#include "screens/results/gameplay_win_panel.h"
#include "screens/results/screen_exit.h"

using namespace engine;
using ShimraManager::GameSettingsManager;
using Shimrea::Utils::FunctionTimer;

void GiftPanelController::Describe(Fields<GiftPanelController>& fields) {
    fields.Add("_animatorGift", &GiftPanelController::_animatorGift)
        .Add("_giftAdsButton", &GiftPanelController::_giftAdsButton)
        .Add("_rewaredImage", &GiftPanelController::_rewaredImage)
        .Add("_openGiftButton", &GiftPanelController::_openGiftButton)
        .Add("_progressPanel", &GiftPanelController::_progressPanel)
        .Add("_giftCoins", &GiftPanelController::_giftCoins)
        .Add("_giftFill", &GiftPanelController::_giftFill)
        .Add("_textGift", &GiftPanelController::_textGift)
        .Add("_fillCurve", &GiftPanelController::_fillCurve)
        .Add("_delay", &GiftPanelController::_delay)
        .Add("_duration", &GiftPanelController::_duration)
        .Add("_playerGiftSkin", &GiftPanelController::_playerGiftSkin)
        .Add("_playerGiftSkinQuestion", &GiftPanelController::_playerGiftSkinQuestion)
        .Add("_playerGiftSetup", &GiftPanelController::_playerGiftSetup)
        .Add("_playerGiftSetupQuestion", &GiftPanelController::_playerGiftSetupQuestion)
        .Add("_maxAnimations", &GiftPanelController::_maxAnimations)
        .Add("_giftWinRefuseButton", &GiftPanelController::_giftWinRefuseButton)
        .Add("_scaleSkin", &GiftPanelController::_scaleSkin)
        .Add("_scaleSkinQuestion", &GiftPanelController::_scaleSkinQuestion)
        .Method("OpenSkin", &GiftPanelController::OpenSkin)
        .Method("Hide", &GiftPanelController::Hide);
}

void GiftPanelController::Enabled() {
    const GameSettings& settings = *GameSettingsManager::Instance()->GameSettings();
    // The first gift has a step of its own. ShowButtons sets the flag when that gift is full, and
    // the usual step applies from the next enabling on.
    _giftProgress =
        Saves::GiftFirstComplete.Value() == 1 ? settings.GiftProgressDelta() : settings.GiftProgressDeltaFirst();
}

void GiftPanelController::BeforeFirstFrame() {
    if (_openGiftButton) _openGiftButton->OpenAfterGift.Add(this, [this] { OnGiftProgressComplete(); });
}

void GiftPanelController::UpdateProgressGift() {
    FindSkinStore();
    UpdateFillGift();
}

void GiftPanelController::FindSkinStore() {
    _skin = GameSettingsManager::Instance()->GetItem(Saves::GiftSkinId.Value());
    // The saved skin is kept while it is still locked, so the player sees the same one until the
    // gift ends. A new one is drawn when the id is empty or unknown, or when the skin was unlocked
    // in the meantime.
    if (!_skin || !Saves::StoreItem(*_skin).IsLocked()) _skin = DrawSkinByWeight(RollSkinWeight(), _rnd);
    if (!_skin) {
        OnInitFullItem();
        // With no skin left to give, the panel goes off, and that also makes PlayAnimationGift
        // return without adding progress.
        return Owner().SetActive(false);
    }
    Saves::GiftSkinId.SetValue(_skin->Id());
    ShowSkin();
}

void GiftPanelController::ShowSkin() {
    _playerGiftSkin->SetSkin(_skin->Id(), false, false, _scaleSkin);
    // The silhouette's materials only exist once its skin has loaded.
    const auto fillIn = [this] { _playerGiftSetupQuestion->SetBlendMaterial(_giftFill->FillAmount()); };
    // `fillIn` reads the fill when the loading ends, not now, so a change made by SetFill in
    // between is picked up.
    _playerGiftSkinQuestion->SetSkin(_skin->Id(), true, true, _scaleSkinQuestion, WhileAlive(*this, fillIn));
}

void GiftPanelController::UpdateFillGift() {
    _lastValueGift = Saves::GiftProgress.Value();
    // FindSkinStore may just have found no skin and switched the panel off.
    if (!_skin) return;
    _progressPanel->SetActive(true);
    SetFill(_lastValueGift);
    if (!_openGiftButton) return;

    // A gift that was filled earlier but not opened comes back full. It goes straight to the open
    // pose, and Hide takes away the progress panel that was shown above.
    const bool isFull = _lastValueGift >= GIFT_COMPLETE;
    ShowOpenButton(isFull);
    if (isFull) {
        _animatorGift->SetTrigger("Open_Pose");
        Hide();
    }
    _openGiftButton->SetRewardedCoinsForButton(_giftCoins);
    _openGiftButton->SetAnimatorGift(*_animatorGift);
}

void GiftPanelController::PlayAnimationGift() {
    if (!Owner().IsActiveInHierarchy()) return;
    // Saved before the animation starts, so leaving halfway doesn't lose the step. The clamp cuts
    // off what goes beyond a full gift.
    Saves::GiftProgress.SetValue(std::clamp(Saves::GiftProgress.Value() + _giftProgress, 0.0f, GIFT_COMPLETE));
    // The gift was already full when it was drawn, so there is nothing to animate and its button
    // is already up.
    if (_lastValueGift >= GIFT_COMPLETE) return;
    // Two fills running together would both write to the bar, so the earlier one is stopped first.
    _fillRoutine.Stop();
    _fillRoutine = StartRoutine(Fill(_lastValueGift, Saves::GiftProgress.Value()));
}

void GiftPanelController::SetFill(float percent) {
    _giftFill->SetFillAmount(percent / GIFT_COMPLETE);
    // The text drops the fraction, so 33.7 reads "33%", while the bar and the silhouette use the
    // exact value.
    if (_textGift) _textGift->SetText(std::to_string(static_cast<int>(percent)) + "%");
    _playerGiftSetupQuestion->SetBlendMaterial(_giftFill->FillAmount());
}

void GiftPanelController::Hide() {
    _rewaredImage->SetActive(false);
    _progressPanel->SetActive(false);
}

Routine GiftPanelController::Fill(float from, float to) {
    co_await Seconds{_delay};
    for (float elapsed = 0; elapsed < _duration; elapsed += Time::Delta()) {
        SetFill(from + _fillCurve.Evaluate(elapsed / _duration) * (to - from));
        co_await NextFrame{};
    }
    // The loop ends without drawing the curve's last point, and with a duration of 0 it draws
    // nothing, so the final value is set here.
    SetFill(from + _fillCurve.Evaluate(1) * (to - from));
    co_await Seconds{_delay};
    ShowButtons();
}

void GiftPanelController::ShowButtons() {
    // Anything less than one point short counts as full, so steps whose float sum ends just below
    // the mark still open the gift.
    if (Saves::GiftProgress.Value() <= GIFT_COMPLETE - 1) return OnGiftProgressNotComplete();
    AudioManager::PlayOneShot("TRY_SKIN");
    Saves::GiftFirstComplete.SetValue(1);
    _animatorGift->SetTrigger("Open");
    ShowOpenButton(true);
}

void GiftPanelController::ShowOpenButton(bool isShown) {
    _openGiftButton->Owner().SetActive(isShown);
    if (_giftAdsButton) _giftAdsButton->SetActive(isShown);
}

bool GiftPanelController::IsExit() const {
    return _giftWinRefuseButton && _giftWinRefuseButton->IsClick();
}

void GiftPanelController::ExitGame() {
    // Only takes the exit. Progress and skin stay saved, unlike after a press on the refuse
    // button.
    if (_giftWinRefuseButton) ScreenExit::TryLeave(*_giftWinRefuseButton);
}

Routine GiftPanelController::Reveal() {
    // The character may not have its animator yet, and the calls below need it.
    co_await Until{[this] { return static_cast<bool>(_playerGiftSetup->Animator()); }};
    // Keeps the animations in a cycle: with `_maxAnimations` at 3 the ids run 0, 1, 2 and then 0
    // again. The check comes before the use because the Add below can leave the save at 3.
    if (Saves::SkinWin.Value() >= _maxAnimations) Saves::SkinWin.SetValue(0);
    _playerGiftSetup->Animator()->SetInt("ID", Saves::SkinWin.Value());
    _playerGiftSetup->Animator()->SetTrigger("Play");
    Saves::SkinWin.Add(1);
    OnGiftProgressFillComplete();
}

void OpenGiftButton::Describe(Fields<OpenGiftButton>& fields) {
    fields.Add("_giftPanel", &OpenGiftButton::_giftPanel)
        .Add("_show", &OpenGiftButton::_show)
        .Add("_hide", &OpenGiftButton::_hide)
        .Add("_durationAfterOpen", &OpenGiftButton::_durationAfterOpen)
        .Add("_vibrationConfigGift", &OpenGiftButton::_vibrationConfigGift)
        .Add("_girlAnimator", &OpenGiftButton::_girlAnimator)
        .Method("OpenGift", &OpenGiftButton::OpenGift)
        .Method("ActionOpen", &OpenGiftButton::ActionOpen);
}

void OpenGiftButton::OpenGift() {
    WatchVideoFor(Owner(), "gift_box", WhileAlive(*this, [this] { Reward(); }));
}

void OpenGiftButton::Reward() {
    if (_vibrationConfigGift) _vibrationConfigGift->Vibrate();
    if (_animatorGift) _animatorGift->SetTrigger("Get");
    if (_girlAnimator) {
        _girlAnimator->SetInt("ID", Saves::SkinWin.Value());
        _girlAnimator->SetTrigger("Play");
    }
    // Clears the saved id so that the next gift draws a new skin. The panel still holds the
    // current one, which is paid below.
    Saves::GiftSkinId.SetValue("");
    if (const StoreItemRef skin = _giftPanel->Skin()) {
        Saves::StoreItem(*skin).SetIsLocked(false);
        Saves::SelectedStoreItem.SetValue(skin->Id());
    } else {
        Saves::SoftCurrency.Add(_rewardedCoinsForButton);
    }
    Saves::GiftProgress.SetValue(0);

    for (const Ref<Object>& object : _hide) object->SetActive(false);
    for (const Ref<Object>& object : _show) object->SetActive(true);
    // The timer gets the scene and not this object, which is switched off on the next line.
    FunctionTimer::Create(Owner().GetScene(), WhileAlive(*this, [this] { ActionOpen(); }), _durationAfterOpen);
    Owner().SetActive(false);
    AudioManager::PlayOneShot("TRY_SKIN");
}

void GiftWinRefuseButton::Describe(Fields<GiftWinRefuseButton>& fields) {
    fields.Base<ButtonClickHandler>().Add("_giftPanel", &GiftWinRefuseButton::_giftPanel);
}

bool GiftWinRefuseButton::IsClick() const {
    // True as soon as the exit above this button is taken, whoever took it, and false if there is
    // no ScreenExit among its parents.
    const auto exit = GetInParents<ScreenExit>();
    return exit && exit->IsTaken();
}

void GiftWinRefuseButton::ClickHandler() {
    // Taking the exit comes first, so that when it is already taken a press neither shows an ad
    // nor resets the gift or restarts the game again.
    if (!ScreenExit::TryLeave(*this)) return;
    if (Saves::ForceRewardedAds.Value() == 0) ShowInterstitialAfterWin();
    Saves::GiftSkinId.SetValue("");
    // Only a refused skin is noted here; opening the gift leaves this save alone.
    if (const StoreItemRef skin = _giftPanel->Skin()) Saves::GiftLastId.SetValue(skin->Id());
    // Refusing gives up the whole fill, so the next gift starts from 0.
    Saves::GiftProgress.SetValue(0);
    GameEvents::OnRestartGame();
}
