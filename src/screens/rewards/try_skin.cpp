/*
 * Offers a locked skin for a trial run and swaps it in when a video has been watched.
 * OpenTryNewSkin decides whether the coming level brings an offer and shows the portrait, while
 * TrySkinLogic holds the chosen skin, so that entry, panel and reward all speak of the same one.
 * During a trial SelectedStoreItem names the tried skin and SelectedTrySkinItem the one worn
 * before. The panel pauses the game when enabled, and each way out of it lifts the pause.
 */
#include "screens/rewards/try_skin.h"

#include "engine/ui/rect.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/events/game_events.h"
#include "foundation/saves/saves.h"
#include "foundation/startup/game_settings_manager.h"
#include "foundation/utils/function_timer.h"
#include "screens/ads/rewarded_ads_ability_control.h"
#include "sdk/analytics/events_analytics.h"

using namespace engine;
using ShimraManager::GameSettingsManager;
using Shimrea::Utils::FunctionTimer;

void TrySkinLogic::Describe(Fields<TrySkinLogic>& fields) {
    fields.Add("_skinPreview", &TrySkinLogic::_skinPreview)
        .Add("_btnClose", &TrySkinLogic::_btnClose)
        .Add("_firstOpenItem", &TrySkinLogic::_firstOpenItem)
        .Add("_canvasGroup", &TrySkinLogic::_canvasGroup)
        .Add("_gloss", &TrySkinLogic::_gloss)
        .Add("_scacleRig", &TrySkinLogic::_scacleRig);
}

bool TrySkinLogic::IsOpenAllSkin() {
    return !GameSettingsManager::Instance() || SkinsToWin().empty();
}

// Prefers the configured first item, once, while it is locked and ShowedTrySkin is still 0;
// otherwise it draws at random. The choice is kept in _skin, so repeated calls return the same
// skin.
StoreItemRef TrySkinLogic::GetSkin() {
    const StoreItemRef first = GameSettingsManager::Instance()->GetItem(_firstOpenItem);
    if (first && Saves::StoreItem(*first).IsLocked() && Saves::ShowedTrySkin.Value() == 0) {
        Saves::ShowedTrySkin.SetValue(1);
        _skin = first;
    }
    if (!_skin) _skin = DrawSkin(SkinsToWin(), _rnd);
    return _skin;
}

void TrySkinLogic::Enabled() {
    Saves::ShowedTrySkin.SetValue(1);
    GameEvents::OnPauseGame();
    SetShown(true);
    // Enabled draws nothing itself and relies on an earlier GetSkin. Without a skin the panel
    // closes again at once, and the pause must be lifted and the start event raised here, as no
    // button will do it.
    if (_skin) return _skinPreview->SetSkin(_skin->Id(), true, true, _scacleRig);
    Owner().SetActive(false);
    GameEvents::OnUnPauseGame();
    GameEvents::OnGameStartTrySkin();
}

void TrySkinLogic::SetShown(bool isShown) {
    _canvasGroup->SetAlpha(isShown ? 1 : 0);
    _canvasGroup->SetInteractable(isShown);
    _canvasGroup->SetBlocksPointer(isShown);
    _btnClose->SetInteractable(isShown);
    if (_gloss && !isShown) _gloss->SetActive(false);
}

void OpenTryNewSkin::Describe(Fields<OpenTryNewSkin>& fields) {
    fields.Add("_skinsSettings", &OpenTryNewSkin::_skinsSettings)
        .Add("_panelTrySkin", &OpenTryNewSkin::_panelTrySkin)
        .Add("_imagesGirls", &OpenTryNewSkin::_imagesGirls)
        .Add("_portraitScale", &OpenTryNewSkin::_portraitScale)
        .Method("OnClick", &OpenTryNewSkin::OnClick);
}

// Judges the level about to be played, complete + 1. The first offer level passes without further
// tests, and later ones must fall on the interval: with a first level of 5 and an interval of 3,
// offers can come at 5, 8 and 11.
bool OpenTryNewSkin::IsTrySkin() {
    const GameSettings& settings = *GameSettingsManager::Instance()->GameSettings();
    const int complete = Saves::LevelComplete.Value();
    const int sinceFirstOffer = complete + 1 - settings.LevelOpenTrySkin();
    if (sinceFirstOffer <= 0) return sinceFirstOffer == 0;

    const Vec4 gift = Saves::GetPeriodGift();
    // No offer comes before a level whose win would fill the gift bar: progress of 80 and a step
    // of 25 make 105, which reaches 100.
    const bool bringsGift = Saves::GiftProgress.Value() + (gift.x < complete ? gift.w : gift.z) >= 100;
    if (bringsGift || settings.IsPrizeLevel(complete + 1)) return false;
    // An interval of 0 ends the repeats, and testing it first keeps the remainder from dividing by
    // zero.
    if (settings.ThrowlevelTry() == 0 || sinceFirstOffer % settings.ThrowlevelTry() != 0) return false;
    return Saves::LevelTrySkin.Value() >= settings.NoChangeSkinLevel();
}

void OpenTryNewSkin::BeforeFirstFrame() {
    Saves::SelectedTrySkinItem.OnChanged().Add(this, [this] {
        if (!Saves::SelectedTrySkinItem.Value().empty()) Owner().SetActive(false);
    });
    // Once the offered skin has been selected outside a trial there is nothing left to try, so
    // another is sought. Reward also selects it, and the trial test keeps that from replacing the
    // offer.
    Saves::SelectedStoreItem.OnChanged().Add(this, [this] {
        const bool isOnTrial = !Saves::SelectedTrySkinItem.Value().empty();
        if (isOnTrial || !_skin || _skin->Id() != Saves::SelectedStoreItem.Value()) return;
        _panelTrySkin->ResetSkin();
        FindSkin();
    });
}

void OpenTryNewSkin::FindSkin() {
    // The order matters: IsOpenAllSkin answers true when there is no settings manager, which
    // IsTrySkin would otherwise dereference.
    const bool hasOffer = !TrySkinLogic::IsOpenAllSkin() && IsTrySkin();
    Saves::ShowedTrySkinLvl.SetValue(hasOffer ? 1 : 0);
    if (!hasOffer) return Owner().SetActive(false);

    _skin = _panelTrySkin->GetSkin();
    // Set only after GetSkin, which needs to find 0 here to offer the first item.
    Saves::ShowedTrySkin.SetValue(1);
    if (!_skin) return;
    _skinsSettings->GetSkinSettings(_skin->Id())
        ->LoadPortrait(PortraitPlacement::TrySkin,
                       [image = _imagesGirls, scale = _portraitScale](Ref<Sprite> portrait) {
                           if (!image || !portrait) return;
                           // The size is read before the portrait is moved away below. A portrait
                           // of 200 by 300 at a scale of 0.5 gives 100 by 150.
                           Rect::Of(image->Owner()).SetSize(Vec2(portrait->Size()) * scale);
                           image->SetSprite(std::move(portrait));
                       });
}

void TrySkinReceiveButton::Describe(Fields<TrySkinReceiveButton>& fields) {
    fields.Base<ButtonClickHandler>()
        .Add("_timeClose", &TrySkinReceiveButton::_timeClose)
        .Add("_tryGunLogic", &TrySkinReceiveButton::_tryGunLogic)
        .Add("_skinReceiveGift", &TrySkinReceiveButton::_skinReceiveGift)
        .Add("_disableAdCheckers", &TrySkinReceiveButton::_disableAdCheckers);
}

void TrySkinReceiveButton::ClickHandler() {
    WatchVideoFor(Owner(), "try_new_skin", WhileAlive(*this, [this] { Reward(); }));
}

void TrySkinReceiveButton::Reward() {
    AudioManager::PlayOneShot("TRY_SKIN");
    _skinReceiveGift->SetTrigger("Open_Pose");
    if (const auto analytics = EventsAnalytics::Instance()) analytics->AnalyticsEventTryNewSkin("skin_try");
    if (const StoreItemRef skin = _tryGunLogic->GetSkin()) {
        // The worn skin must be saved before SelectedStoreItem is overwritten. This also marks the
        // trial as running before the change handler in OpenTryNewSkin looks at it.
        Saves::SelectedTrySkinItem.SetValue(Saves::SelectedStoreItem.Value());
        Saves::SelectedStoreItem.SetValue(skin->Id());
    }
    _tryGunLogic->Hide();
    for (const Ref<RewardedAdsAbilityControl>& checker : _disableAdCheckers) {
        if (checker) checker->SetEnabled(false);
    }
    // The panel's object stays active through this delay, and StartRun switches it off after
    // raising the start events.
    FunctionTimer::Create(Owner().GetScene(), WhileAlive(*this, [this] { StartRun(); }), _timeClose);
}

void TrySkinReceiveButton::StartRun() {
    GameEvents::OnGameStart();
    GameEvents::OnUnPauseGame();
    GameEvents::OnGameStartTrySkin();
    _tryGunLogic->Owner().SetActive(false);
}

void TrySkinRefuse::Describe(Fields<TrySkinRefuse>& fields) {
    fields.Base<ButtonClickHandler>().Add("_panelTryNewSkin", &TrySkinRefuse::_panelTryNewSkin);
}

// Unlike StartRun, this raises no start event: it only lifts the pause and closes the panel.
void TrySkinRefuse::ClickHandler() {
    GameSettingsManager::ReturnTriedSkin();
    if (const auto analytics = EventsAnalytics::Instance()) analytics->AnalyticsEventTryNewSkin("skin_skip");
    GameEvents::OnUnPauseGame();
    _panelTryNewSkin->SetActive(false);
}
