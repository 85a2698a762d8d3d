/*
 * Keeps a rewarded button's look, and whether it can be pressed, in step with the adapter's videos
 * for its placement. It starts dimmed, checks again a frame later, and from then on polls in
 * Update. A press dims it for TIME_BLOCK seconds, during which the poll stands aside. These routes
 * all go through Adopt, which records the state that the next poll is compared with.
 */
#include "screens/ads/rewarded_ads_ability_control.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/saves/saves.h"
#include "screens/ads/advertising_adapter.h"

using namespace engine;

namespace {

// Turns about z; at this speed a full turn takes about 6.5 seconds.
constexpr float INDICATOR_DEGREES_PER_SECOND = -55;

}  // namespace

void RewardedAdsAbilityControl::Describe(Fields<RewardedAdsAbilityControl>& fields) {
    using Self = RewardedAdsAbilityControl;
    fields.Add("_adsIcon", &Self::_adsIcon)
        .Add("_indicator", &Self::_indicator)
        .Add("_glossFX", &Self::_glossFX)
        .Add("_animator", &Self::_animator)
        .Add("_adsHide", &Self::_adsHide)
        .Add("_adsShow", &Self::_adsShow)
        .Add("_spriteHideBtn", &Self::_spriteHideBtn)
        .Add("_spriteShowBtn", &Self::_spriteShowBtn)
        .Add("_placement", &Self::_placement)
        .Add("_rotationEuler", &Self::_rotationEuler)
        .Method("OnClick", &Self::OnClick);
}

void RewardedAdsAbilityControl::Enabled() {
    _skipUpdatesLeft = SkipUpdates;
    _button = Get<Button>();
    Adopt(false);
    StartRoutine(CheckNextFrame());
}

void RewardedAdsAbilityControl::Disabled() {
    _adsIcon->SetActive(false);
    _indicator->SetActive(false);
    StopCoroutineBlocking();
}

// The frame's wait lets a ChangePlacement made just after the enabling count. The component may
// have been disabled meanwhile, so that is tested again.
Routine RewardedAdsAbilityControl::CheckNextFrame() {
    co_await NextFrame{};
    if (IsEnabled() && IsVideoReady()) Adopt(true);
}

void RewardedAdsAbilityControl::Update() {
    if (_indicator->IsActive()) {
        _rotationEuler.z += INDICATOR_DEGREES_PER_SECOND * Time::Delta();
        _indicator->SetLocalEuler(_rotationEuler);
    }
    // From 60, sixty updates return here and the 61st polls. The count goes on falling during a
    // block, so if it runs out then, the first update after the block polls.
    if (--_skipUpdatesLeft >= 0 || _corBloking.IsRunning()) return;
    _skipUpdatesLeft = SkipUpdates;
    // Only a change is adopted, so the animator's triggers are not fired again at each poll.
    if (const bool isReady = IsVideoReady(); isReady != _adAvailable) Adopt(isReady);
}

void RewardedAdsAbilityControl::OnClick() {
    if (!_corBloking.IsRunning()) _corBloking = StartRoutine(Block());
}

Routine RewardedAdsAbilityControl::Block() {
    Adopt(false);
    co_await Seconds{TIME_BLOCK};
    // Asks afresh instead of restoring the earlier state, as the video may have been used up by
    // now.
    Adopt(IsVideoReady());
}

bool RewardedAdsAbilityControl::IsVideoReady() const {
    const auto adapter = AdvertisingAdapter::Instance();
    return adapter && adapter->IsRewardedVideoAvailable(_placement);
}

void RewardedAdsAbilityControl::Adopt(bool isAvailable) {
    _adAvailable = isAvailable;
    RewardedVideoAvailabilityChanged(isAvailable);
}

void RewardedAdsAbilityControl::RewardedVideoAvailabilityChanged(bool value) {
    if (_button) _button->SetInteractable(value);
    _adsIcon->SetActive(value);
    _indicator->SetActive(!value);
    for (const auto& object : _adsHide) object->SetActive(!value);
    for (const auto& object : _adsShow) object->SetActive(value);
    if (_glossFX) _glossFX->SetActive(value);
    if (_button && _spriteShowBtn && _spriteHideBtn) Get<Image>()->SetSprite(value ? _spriteShowBtn : _spriteHideBtn);
    if (_animator) {
        // The opposite trigger is cleared first, so that one still pending from a quick change
        // cannot undo this one.
        _animator->ResetTrigger(value ? "Stop" : "Play");
        _animator->SetTrigger(value ? "Play" : "Stop");
    }
}

void WatchVideoFor(const Object& button, const std::string& placement, std::function<void()> reward) {
    // Here the reward runs inside this call, so the caller must be ready for it before calling.
    if (Saves::ForceRewardedAds.Value() != 0) return reward();
    if (const auto look = button.Get<RewardedAdsAbilityControl>()) look->OnClick();
    AdvertisingAdapter::Instance()->ShowRewardedVideo(std::move(reward), placement);
}
