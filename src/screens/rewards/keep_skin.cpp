/*
 * Settles what becomes of a tried skin after a win. A watched video unlocks the skin, swaps the
 * refusal for a delayed continue button and starts a wait in the panel, while a refusal moves on
 * at once. The receiving button calls the panel directly; the refusing one raises
 * OnTrySkinBuyClose, which the panel listens to between Enabled and Disabled. The panel's state
 * lets either the wait or that event open the win screen, but not both.
 */
#include "screens/rewards/keep_skin.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/events/game_events.h"
#include "foundation/events/win_route.h"
#include "foundation/saves/saves.h"
#include "foundation/startup/game_settings_manager.h"
#include "foundation/utils/function_timer.h"
#include "screens/ads/rewarded_ads_ability_control.h"
#include "sdk/analytics/events_analytics.h"

using namespace engine;
using ShimraManager::GameSettingsManager;
using Shimrea::Utils::FunctionTimer;

namespace {
constexpr float CONTINUE_DELAY = 1;

void ReportChoice(const char* result) {
    if (const auto analytics = EventsAnalytics::Instance()) analytics->AnalyticsEventApplyNewSkin(result);
}
}  // namespace

void TryNewSkinBuy::Describe(Fields<TryNewSkinBuy>& fields) {
    fields.Add("_skinPreview", &TryNewSkinBuy::_skinPreview)
        .Add("_gameplayWinPanel", &TryNewSkinBuy::_gameplayWinPanel)
        .Add("_scaleRig", &TryNewSkinBuy::_scaleRig)
        .Add("_durationComplete", &TryNewSkinBuy::_durationComplete);
}

void TryNewSkinBuy::Enabled() {
    // Each opening starts over at None; a Complete left from the last one would make OnTryBuyClose
    // ignore the refuse button.
    _stateNewSkin = StateNewSkin::None;
    GameEvents::OnTrySkinBuyClose.Add(this, &TryNewSkinBuy::OnTryBuyClose);
    if (_gameplayWinPanel) _gameplayWinPanel->SetActive(false);
    // During a trial SelectedStoreItem holds the tried skin, because TrySkinReceiveButton::Reward
    // puts it there.
    _skin = GameSettingsManager::Instance()->GetItem(Saves::SelectedStoreItem.Value());
    if (_skin) _skinPreview->SetSkin(_skin->Id(), true, true, _scaleRig);
}

void TryNewSkinBuy::Disabled() {
    GameEvents::OnTrySkinBuyClose.RemoveAll(this);
}

void TryNewSkinBuy::OnBuySkinComplete() {
    _stateNewSkin = StateNewSkin::Get;
    _timeRestart = Time::Now();
}

// Polls for the end of the wait that OnBuySkinComplete starts. Moving to Complete before opening
// the panel keeps later frames, and a late press on continue, from opening it again.
void TryNewSkinBuy::Update() {
    if (_stateNewSkin != StateNewSkin::Get || Time::Now() - _timeRestart <= _durationComplete) return;
    _stateNewSkin = StateNewSkin::Complete;
    OpenWinPanel();
}

void TryNewSkinBuy::OnTryBuyClose() {
    // The continue button may come while the kept skin's wait runs: only the first of the two leads on.
    if (_stateNewSkin == StateNewSkin::Complete) return;
    _stateNewSkin = StateNewSkin::Complete;
    OpenWinPanel();
}

void TryNewSkinBuy::OpenWinPanel() {
    OpenWinScreen(_isBoss);
}

void TrySkinBuyRefuse::Describe(Fields<TrySkinBuyRefuse>& fields) {
    fields.Base<ButtonClickHandler>()
        .Add("_goTextNoThanks", &TrySkinBuyRefuse::_goTextNoThanks)
        .Add("_goTextContinue", &TrySkinBuyRefuse::_goTextContinue);
}

void TrySkinBuyRefuse::Show() {
    isRejected = true;
    _goTextNoThanks->SetActive(true);
    _goTextContinue->SetActive(false);
}

void TrySkinBuyRefuse::Hide() {
    isRejected = false;
    _goTextNoThanks->SetActive(false);
    _goTextContinue->SetActive(false);
    Owner().SetActive(false);
}

// Leaves isRejected as Hide set it, so a press on continue is not reported as skin_rejected.
void TrySkinBuyRefuse::ShowContinue() {
    _goTextContinue->SetActive(true);
    Owner().SetActive(true);
}

void TrySkinBuyRefuse::ClickHandler() {
    if (isRejected) ReportChoice("skin_rejected");
    GameSettingsManager::ReturnTriedSkin();
    GameEvents::OnTrySkinBuyClose();
}

void TrySkinBuyReceiveButton::Describe(Fields<TrySkinBuyReceiveButton>& fields) {
    fields.Base<ButtonClickHandler>()
        .Add("_skinGirl", &TrySkinBuyReceiveButton::_skinGirl)
        .Add("_trySkinNew", &TrySkinBuyReceiveButton::_trySkinNew)
        .Add("_refuseButton", &TrySkinBuyReceiveButton::_refuseButton);
}

void TrySkinBuyReceiveButton::ClickHandler() {
    WatchVideoFor(Owner(), "received_new_skin", WhileAlive(*this, [this] { Keep(); }));
}

void TrySkinBuyReceiveButton::Keep() {
    if (Saves::ForceRewardedAds.Value() == 0) ReportChoice("skin_received");
    AudioManager::PlayOneShot("TRY_SKIN");
    Owner().SetActive(false);
    if (const StoreItemRef skin = _trySkinNew->Skin()) Saves::StoreItem(*skin).SetIsLocked(false);
    Saves::SelectedTrySkinItem.SetValue("");
    // At 0 this holds back the repeat offers in OpenTryNewSkin::IsTrySkin until the value reaches
    // NoChangeSkinLevel again.
    Saves::LevelTrySkin.SetValue(0);
    if (_skinGirl) _skinGirl->SetTrigger("Open_Pose");
    _refuseButton->Hide();
    // A delay of 1 against the default _durationComplete of 2 leaves the continue button the
    // second half of the wait.
    FunctionTimer::Create(Owner().GetScene(), WhileAlive(*this, [this] { _refuseButton->ShowContinue(); }),
                          CONTINUE_DELAY);
    _trySkinNew->OnBuySkinComplete();
}
