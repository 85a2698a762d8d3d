/*
 * Offers levels of one of two upgrades after a finish, decides when that offer may appear, and
 * closes itself after a choice. CanShowUpgradeOnFinish judges by the saved levels; Enabled then
 * records the current level, from which the next gap is counted. A press on a card goes to Choose,
 * which calls Grant directly while the offer is free and otherwise from the video's callback.
 * Grant raises the upgrade, updates the saves that the free check and the gap depend on, and
 * starts the closing routine.
 */
#include "screens/rewards/finish_upgrades_panel.h"

#include "engine/ui/tweens.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/saves/saves.h"
#include "foundation/ui/ui.h"
#include "screens/ads/advertising_adapter.h"
#include "sdk/analytics/events_analytics.h"

using namespace engine;

namespace {

constexpr int LEVELS_GRANTED = 2;
/// Every so many levels go without an offer, whatever the period of the bosses.
constexpr int SKIPPED_PERIOD = 3;
constexpr float SECONDS_BETWEEN_VIDEOS = 1;
constexpr float FADE_DELAY = 1.8f;
constexpr float FADE_SECONDS = 0.3f;

// Counts upgrades granted by this panel, not its openings, so closing it without a choice keeps
// the free one.
bool IsFree() {
    return Saves::UpgradesMadeOnFinish.Value() <= 0;
}

bool HasVideo(const char* placement) {
    return AdvertisingAdapter::Instance()->IsRewardedVideoAvailable(placement);
}

void ReportChoice(const std::string& action) {
    // Without an analytics instance the choice goes unreported, and the panel works on as usual.
    if (const auto analytics = EventsAnalytics::Instance()) analytics->AnalyticsEventFinishUpgrade(action);
}

}  // namespace

void FinishUpgradesPanel::Describe(Fields<FinishUpgradesPanel>& fields) {
    fields.Add("_closeButton", &FinishUpgradesPanel::_closeButton)
        .Add("_levelLocalized", &FinishUpgradesPanel::_levelLocalized)
        .Add("_topCanvasGroup", &FinishUpgradesPanel::_topCanvasGroup)
        .Add("_delayCloseForFx", &FinishUpgradesPanel::_delayCloseForFx)
        .Add("_levelButtPushText", &FinishUpgradesPanel::_levelButtPushText)
        .Add("_buttPushButton", &FinishUpgradesPanel::_buttPushButton)
        .Add("_buttPushAds", &FinishUpgradesPanel::_buttPushAds)
        .Add("_buttPushNoAds", &FinishUpgradesPanel::_buttPushNoAds)
        .Add("_buttPushAnimator", &FinishUpgradesPanel::_buttPushAnimator)
        .Add("_levelWallBreakText", &FinishUpgradesPanel::_levelWallBreakText)
        .Add("_wallBreakButton", &FinishUpgradesPanel::_wallBreakButton)
        .Add("_wallBreakAds", &FinishUpgradesPanel::_wallBreakAds)
        .Add("_wallBreakNoAds", &FinishUpgradesPanel::_wallBreakNoAds)
        .Add("_wallBreakAnimator", &FinishUpgradesPanel::_wallBreakAnimator);
}

bool FinishUpgradesPanel::CanShowUpgradeOnFinish() {
    int firstLevel = 0;
    int everyN = 0;
    if (!Saves::IsFinishUpgradeAllowed(firstLevel, everyN)) return false;
    const int level = Saves::LevelComplete.Value();
    // Levels 6 and 9, for example, have no offer even when the gap below would allow one.
    if (level < firstLevel || level % SKIPPED_PERIOD == 0) return false;

    const bool isRecent = level - Saves::UpgradeMostRecent.Value() < NO_UPGRADE_LEVELS_REQUIRED_TO_RAISE_FREQUENCY;
    // At level 20, an upgrade made at level 16 is recent (4 < 5), so the gap is `everyN`. One made
    // at level 15 is not, and the gap becomes 2: an offer last shown at level 18 lets this one
    // through, one shown at 19 doesn't.
    const int gap = isRecent ? everyN : SHOW_NEXT_UPGRADE_LEVELS_COUNT_FREQUENTLY;
    if (level - Saves::UpgradeShownOnFinishLast.Value() < gap) return false;
    // Both videos must be ready, since the player may pick either card. The free offer needs
    // neither.
    return IsFree() || (HasVideo(DamageUpgradeVideoPlacement) && HasVideo(DistanceUpgradeVideoPlacement));
}

void FinishUpgradesPanel::Enabled() {
    // Undoes what CloseAfterEffect left behind, which is a faded group that takes no input and a
    // hidden close button, so that the panel can be opened again.
    _fxDelay = 0;
    _topCanvasGroup->SetAlpha(1);
    _topCanvasGroup->SetInteractable(true);
    _closeButton->Owner().SetActive(true);
    AudioManager::PlayOneShot("TRY_SKIN");
    // Noted on showing and not on choosing, so an offer that is closed also starts a new gap.
    Saves::UpgradeShownOnFinishLast.SetValue(Saves::LevelComplete.Value());

    for (const Ref<Object>& badge : {_buttPushAds, _wallBreakAds}) badge->SetActive(!IsFree());
    for (const Ref<Object>& badge : {_buttPushNoAds, _wallBreakNoAds}) badge->SetActive(IsFree());
    _levelButtPushText->SetText(_levelLocalized.Format(Saves::LevelUpgradePushForce.Value()));
    _levelWallBreakText->SetText(_levelLocalized.Format(Saves::LevelUpgradeWalls.Value()));
}

void FinishUpgradesPanel::BeforeFirstFrame() {
    _buttPushButton->onClick.Add(this, [this] { Choose(Card::PushForce); });
    _wallBreakButton->onClick.Add(this, [this] { Choose(Card::Walls); });
    _closeButton->onClick.Add(this, &FinishUpgradesPanel::Close);
}

void FinishUpgradesPanel::Choose(Card card) {
    const std::string action = card == Card::PushForce ? "boost_damage" : "boost_distance";
    if (IsFree()) {
        ReportChoice(action + "_free");
        return Grant(card);
    }

    const char* placement = card == Card::PushForce ? DamageUpgradeVideoPlacement : DistanceUpgradeVideoPlacement;
    // A press within a second of the last request is ignored, so a double press asks for one
    // video.
    if (Time::Now() - _lastVideoAttempt < SECONDS_BETWEEN_VIDEOS || !HasVideo(placement)) return;
    // Set before the video starts, because Grant and the closing routine run from its callback. A
    // free choice leaves it at 0.
    _fxDelay = FX_DELAY_AFTER_VIDEO;
    ReportChoice(action);
    AdvertisingAdapter::Instance()->ShowRewardedVideo(WhileAlive(*this, [this, card] { Grant(card); }), placement);
    _lastVideoAttempt = Time::Now();
}

void FinishUpgradesPanel::Grant(Card card) {
    AudioManager::PlayOneShot("UPGRADE");
    (card == Card::PushForce ? RunnerUpgrade::PUSH_FORCE : RunnerUpgrade::WALLS).level.Add(LEVELS_GRANTED);
    // From here on IsFree is false, so the next offer needs a video.
    Saves::UpgradesMadeOnFinish.Add(1);
    // The next four levels now count as recent and use the gap `everyN`.
    Saves::UpgradeMostRecent.SetValue(Saves::LevelComplete.Value());
    StartRoutine(CloseAfterEffect(card));
}

Routine FinishUpgradesPanel::CloseAfterEffect(Card card) {
    // Input is shut off before the first wait. Otherwise a second press during the effect could
    // grant again or go back twice.
    _closeButton->Owner().SetActive(false);
    _topCanvasGroup->SetInteractable(false);
    // The float divisor matters: 600 / 1000 in integers would be 0, not 0.6 seconds.
    co_await Seconds{_fxDelay / 1000.0f};
    // The fade ends 2.1 seconds after this line, but `_delayCloseForFx` alone decides when the
    // panel goes back, so a smaller value cuts the fade short.
    TweenAlpha(_topCanvasGroup, 0, FADE_SECONDS).WithDelay(FADE_DELAY);
    _buttPushAnimator->SetTrigger(card == Card::PushForce ? PUSH_TRIGGER_NAME : STOP_TRIGGER_NAME);
    _wallBreakAnimator->SetTrigger(card == Card::Walls ? PUSH_TRIGGER_NAME : STOP_TRIGGER_NAME);
    co_await Seconds{_delayCloseForFx};
    UI::Instance()->Back();
}

void FinishUpgradesPanel::Close() {
    ReportChoice("closed");
    UI::Instance()->Back();
}
