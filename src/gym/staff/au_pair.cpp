/*
 * Runs the assistant's hire from request to end and picks her animations. A request sets a shared
 * pending flag, and Grant uses it up, records the hire and starts her work; CheckWorkAuPair
 * instead resumes a hire from the record that Created loaded. Both lead to StartWork, after which
 * Update counts down and calls OnEndAupair when the time is over. The sign and the hire zone come
 * back only with OnShowBuyAds. Animations go through Play, which remembers the last one so that it
 * can be reset or restarted.
 */
#include "gym/staff/au_pair.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/saves/saves.h"
#include "foundation/saves/serializer.h"
#include "gym/location/location_events.h"
#include "gym/simulation/game_handle_meta.h"
#include "gym/staff/hire_zone.h"
#include "gym/staff/water_machine.h"
#include "gym/visibility.h"
#include "screens/ads/advertising_adapter.h"
#include "sdk/analytics/events_meta_progress.h"

using namespace engine;

namespace {

/// A hire on record that is younger than this was the free one, even if it was never counted.
constexpr double FREE_HIRE_MEMORY_SECONDS = 200 * 24 * 3600;

}  // namespace

void AuPair::Describe(Fields<AuPair>& fields) {
    // She is hidden, or not, before her finger decides whether to point at her.
    fields.Order(-1)
        .Add("_goals", &AuPair::_goals)
        .Add("_animator", &AuPair::_animator)
        .Add("_uiWorldBuy", &AuPair::_uiWorldBuy)
        .Add("_tablet", &AuPair::_tablet)
        .Add("_textTime", &AuPair::_textTime)
        .Add("_localizedMinutes", &AuPair::_localizedMinutes)
        .Add("_bottleList", &AuPair::_bottleList)
        .Add("_positionStart", &AuPair::_positionStart)
        .Add("_byAssistancePanel", &AuPair::_byAssistancePanel)
        .Add("_assistanceInfoPanel", &AuPair::_assistanceInfoPanel)
        .Add("_assistanceTime", &AuPair::_assistanceTime)
        .Add("_area", &AuPair::_area)
        .Add("_assistance", &AuPair::_assistance)
        .Add("_assistancePoint", &AuPair::_assistancePoint)
        .Add("_assistancePlaneFX", &AuPair::_assistancePlaneFX);
}

void AuPair::Created() {
    _saveData = Serializer::Load<AuPairData>(DATA_AUPAIR_SAVE);
    // A record that is 10 days old while the count is still 0 raises the count to 1; an older one
    // than the limit, or none, leaves it alone.
    if (Saves::BuyAssistance.Value() <= 0 && _saveData &&
        SecondsBetween(_saveData->TimeBusy, Time::Wall()) < FREE_HIRE_MEMORY_SECONDS) {
        Saves::BuyAssistance.SetValue(1);
    }
}

void AuPair::BeforeFirstFrame() {
    LocationEvents::OnDebugUpTimeAssistance.Add(this, &AuPair::DebugUpTimeAssistance);
    if (const auto ads = AdvertisingAdapter::Instance())
        ads->RewardedVideoAdReward.Add(this, &AuPair::RewardedVideoAdReward);
    // Earlier handlers are dropped first, so that a click asks for the hire only once.
    _byAssistancePanel->BtnHireNow().onClick.Clear();
    _byAssistancePanel->BtnHireNow().onClick.Add(this, &AuPair::OnBuyAuPairAds);

    if (Saves::BuildTutorialNew.Value() <= GymStep::FILL_COOLER) {
        SetShown({_area, _assistance, _uiWorldBuy, _assistancePlaneFX, _assistancePoint}, false);
    }
}

void AuPair::Update() {
    if (!_isBuy) return;
    const double left = HireSeconds() - (Time::PreciseReal() - _timePlay);
    // With 600 seconds of hire and 535 gone, 65 are left and the text is 1:05. In the frame where
    // `left` falls below 0 the text stays at 0:00, and the hire ends.
    const int seconds = std::max(0, FloorToInt(left));
    _assistanceTime->SetText(fmt::format("{}:{:02}", seconds / 60, seconds % 60));
    if (left < 0) OnEndAupair();
}

double AuPair::HireSeconds() {
    return GameHandleMeta::Instance()->MetaConfig()->TimeBuy() * 60.0;
}

void AuPair::OnBuyAuPairAds() {
    if (_isBuy) return;
    *_isAds = true;
    if (FirstFreeAssistance::IsFree(Saves::BuyAssistance.Value())) {
        OnGetBuyAuPair();
        return;
    }
    // Captures the flag and a Ref instead of `this`, so that the callback can still record the
    // hire when she no longer exists.
    const auto grant = [isPending = _isAds, assistant = Ref(this)] { Grant(isPending, assistant); };
    AdvertisingAdapter::Instance()->ShowRewardedVideo(grant, "hire_assistant");
}

void AuPair::Grant(const std::shared_ptr<bool>& isPending, const Ref<AuPair>& assistant) {
    // The video's callback and the RewardedVideoAdReward event can both get here for one request.
    // The first clears the flag, and the second returns without counting another hire.
    if (!std::exchange(*isPending, false)) return;
    AudioManager::PlayOneShot("HELPER");
    EventsMetaProgress::ReportAssistant();
    Saves::BuyAssistance.Add(1);
    SaveData();
    if (!assistant) return;
    assistant->_byAssistancePanel->ClosePanel();
    assistant->StartWork(0);
}

void AuPair::CheckWorkAuPair() {
    if (!_saveData) return;
    const double elapsed = SecondsSince(_saveData->TimeBusy);
    // With a limit of 600 seconds, a hire begun 240 seconds ago resumes with 360 left, while one
    // begun 601 seconds ago is deleted.
    if (elapsed > HireSeconds()) {
        DeleteSave();
    } else {
        StartWork(elapsed);
    }
}

void AuPair::StartWork(double secondsWorked) {
    // The start is put back by the time already worked, so Update needs no separate case for a
    // resumed hire.
    _timePlay = Time::PreciseReal() - secondsWorked;
    // Set before OnBuyAuPair is raised, so that its listeners find IsHired true.
    _isBuy = true;
    ShowForHire(false);
    OnBuyAuPair();
}

void AuPair::DebugUpTimeAssistance() {
    if (_isBuy) OnEndAupair();
}

void AuPair::OnEndAupair() {
    _isBuy = false;
    DeleteSave();
    _assistanceInfoPanel->SetActive(false);
    OnEndBuyAuPair();
}

void AuPair::OnShowBuyAds() {
    ShowForHire(true);
    if (const auto ads = AdvertisingAdapter::Instance())
        ads->RewardedVideoAdReward.Remove(this, &AuPair::RewardedVideoAdReward);
}

void AuPair::ShowForHire(bool isForHire) {
    SetShown({_uiWorldBuy, _assistancePlaneFX, _tablet}, isForHire);
    _assistanceInfoPanel->SetActive(!isForHire);
    _positionStart->Get<Collider>()->SetEnabled(isForHire);
}

void AuPair::SetTime(int minutes) {
    const std::string text = _localizedMinutes.Format(minutes);
    _textTime->SetText(text);
    _byAssistancePanel->SetTime(text);
}

void AuPair::SaveData() {
    Serializer::Save(DATA_AUPAIR_SAVE, AuPairData{Time::Wall()});
}

void AuPair::DeleteSave() {
    Serializer::Delete(DATA_AUPAIR_SAVE);
}

void AuPair::Play(AnimationState state) {
    // Must come before _lastAnimation changes, as it resets the trigger of that state. A trigger
    // not yet consumed could otherwise still fire after the new one.
    ResetTrigger();
    _animator->SetTrigger(EnumName(state));
    _lastAnimation = state;
}

void AuPair::OnPlayIdleNotBuyAnimation() {
    Play(AnimationState::Assistant_IdlePlanshet);
}

void AuPair::OnRestartAnimation() {
    // After AssistantRun and a switch to the bottle, this plays Assistant_RunBottle. Every state
    // other than the two runs counts as standing, Assistant_IdlePlanshet included.
    const bool isRunning =
        _lastAnimation == AnimationState::AssistantRun || _lastAnimation == AnimationState::Assistant_RunBottle;
    Play(isRunning ? _lastRun : _lastIdle);
}

void AuPair::OnSwitchBottleAnimation() {
    // Changes only what is played next; the current animation goes on until Play is called.
    _lastIdle = AnimationState::Idle_Bottle;
    _lastRun = AnimationState::Assistant_RunBottle;
}

void AuPair::OnSwitchIdleDefault() {
    _lastIdle = AnimationState::Idle;
    _lastRun = AnimationState::AssistantRun;
}

void AuPair::TriggerEntered(Collider& other) {
    if (other.Get<Fridge>()) OnTakeBottleForWater();
    if (other.Get<WaterMachine>()) OnEnterWaterMachine();
}

void AuPair::TriggerStayed(Collider& other) {
    if (other.Get<Fridge>()) OnStayBottleForWater();
}
