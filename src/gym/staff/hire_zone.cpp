/*
 * Runs the offer to hire the assistant: the sliding panel, its free or regular look, and the
 * finger that points at the zone. The trigger opens and closes the panel and tells the finger when
 * the avatar comes and goes. The saved number of hires decides both the look and whether the
 * finger is still wanted.
 */
#include "gym/staff/hire_zone.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/saves/saves.h"
#include "screens/ads/rewarded_ads_ability_control.h"

using namespace engine;

void BuyAssistancePanel::Describe(Fields<BuyAssistancePanel>& fields) {
    fields.Add("_assistanceAnimator", &BuyAssistancePanel::_assistanceAnimator)
        .Add("_textTime", &BuyAssistancePanel::_textTime)
        .Add("_btnHireNow", &BuyAssistancePanel::_btnHireNow)
        .Add("_rewardedAdsAbilityControl", &BuyAssistancePanel::_rewardedAdsAbilityControl);
}

void BuyAssistancePanel::OpenPanel() {
    Slide("Show");
    // With no hires yet the offer is free and the ad control stays off. From one hire on it is
    // enabled.
    if (!FirstFreeAssistance::IsFree(Saves::BuyAssistance.Value())) _rewardedAdsAbilityControl->SetEnabled(true);
}

void BuyAssistancePanel::ClosePanel() {
    Slide("Hide");
    _rewardedAdsAbilityControl->SetEnabled(false);
}

void BuyAssistancePanel::Slide(const std::string& state) {
    // A repeated request would otherwise play the slide and the click again.
    if (curretnState == state) return;
    // The exchange stores the new state and hands back the old one, whose trigger is cleared so
    // that it cannot fire late if the animator has not used it yet.
    _assistanceAnimator->ResetTrigger(std::exchange(curretnState, state));
    _assistanceAnimator->SetTrigger(state);
    AudioManager::PlayOneShot("CLICK_BUTTON");
}

void FirstFreeAssistance::Describe(Fields<FirstFreeAssistance>& fields) {
    fields.Add("_free", &FirstFreeAssistance::_free).Add("_regular", &FirstFreeAssistance::_regular);
}

void FirstFreeAssistance::Enabled() {
    Saves::BuyAssistance.OnChanged().Add(this, &FirstFreeAssistance::OnChangeBuyAssistance);
    // Catches up with hires made while this component was disabled and not listening.
    OnChangeBuyAssistance(Saves::BuyAssistance.Value());
}

void FirstFreeAssistance::Disabled() {
    Saves::BuyAssistance.OnChanged().Remove(this, &FirstFreeAssistance::OnChangeBuyAssistance);
}

void FirstFreeAssistance::UpdateVisualState(bool isFree) {
    _free->SetActive(isFree);
    _regular->SetActive(!isFree);
}

void AssistantFingerTutorial::Describe(Fields<AssistantFingerTutorial>& fields) {
    fields.Add("_assistant", &AssistantFingerTutorial::_assistant);
}

void AssistantFingerTutorial::BeforeFirstFrame() {
    Saves::BuyAssistance.OnChanged().Add(this, &AssistantFingerTutorial::AssistantPurchased);
    Owner().SetActive(IsWanted());
}

bool AssistantFingerTutorial::IsWanted() const {
    // After the first hire this is false, so leaving the zone does not bring the finger back. It
    // also stays hidden while the assistant herself is not active.
    return FirstFreeAssistance::IsFree(Saves::BuyAssistance.Value()) && _assistant->IsActiveInHierarchy();
}

void AuPairTrigger::Describe(Fields<AuPairTrigger>& fields) {
    fields.Add("_asistancecPanel", &AuPairTrigger::_asistancecPanel)
        .Add("_hireFingerTutorial", &AuPairTrigger::_hireFingerTutorial);
}

void AuPairTrigger::AvatarEntered(PlayerMetaController&) {
    _asistancecPanel->OpenPanel();
    _hireFingerTutorial->PlayerEneteredBuyZone();
}

void AuPairTrigger::AvatarLeft(PlayerMetaController&) {
    _asistancecPanel->ClosePanel();
    _hireFingerTutorial->PlayerLeftBuyZone();
}
