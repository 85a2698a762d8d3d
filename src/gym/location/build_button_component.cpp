/*
 * Runs the button that builds or unlocks a part of the gym, for currency or for watched videos.
 * Each change of a balance goes through `RefreshBalance`, which decides between the two offers; a
 * click then follows the offer last shown. Both ways end in `ToBuildBuilding`, which lets one
 * build through until `OnButtonActivated` arms the button again. The video prices live in three
 * saved counters shared by all such buttons, and they start over a day after the first video
 * build.
 */
#include "gym/location/build_button_component.h"

#include "engine/storage/preferences.h"
#include "engine/text/utf8.h"
#include "foundation/audio/vibration_config.h"
#include "foundation/saves/saves.h"
#include "foundation/saves/serializer.h"
#include "foundation/startup/game_settings_manager.h"
#include "gym/location/meta_game_controller.h"
#include "gym/simulation/game_handle_meta.h"
#include "gym/tutorial_steps.h"
#include "gym/visibility.h"
#include "screens/ads/rewarded_ads_ability_control.h"
#include "sdk/analytics/events_meta_progress.h"

using namespace engine;

namespace {

constexpr int ONE_VIDEO_BUILDS = 2;
// Restored by the daily reset. Each build paid with several videos then raises the price by one:
// 2, 3, 4 and so on.
constexpr int VIDEOS_OF_THE_NEXT_BUILD = 2;
constexpr double SECONDS_A_DAY = 24 * 60 * 60;

bool CostsOneVideo() {
    return Saves::LocationBuildCountTwoAds.Value() < ONE_VIDEO_BUILDS;
}

// The day runs from the first one-video build, not from midnight. Without a stored start there is
// nothing to reset. Deleting the record lets the next such build begin a new period. The check
// runs as a button is created, so a day that ends later waits for the next button.
void ResetVideoPricesAfterADay() {
    const auto period = Serializer::Load<BuildButtonComponent::WatchAdsData>(BuildButtonComponent::DATA_ADS);
    if (!period || SecondsSince(period->TimeFirstBuilding) < SECONDS_A_DAY) return;
    Saves::LocationBuildCountTwoAds.SetValue(0);
    Saves::LocationBuildCountCurentAds.SetValue(0);
    Saves::LocationBuildCountAds.SetValue(VIDEOS_OF_THE_NEXT_BUILD);
    Serializer::Delete(BuildButtonComponent::DATA_ADS);
}

}  // namespace

void BuildButtonComponent::WatchAdsData::Describe(Fields<WatchAdsData>& fields) {
    fields.Add("TimeFirstBuilding", &WatchAdsData::TimeFirstBuilding);
}

void BuildButtonComponent::Describe(Fields<BuildButtonComponent>& fields) {
    fields.Add("_rewardedAdsAbilityControl", &BuildButtonComponent::_rewardedAdsAbilityControl)
        .Add("_vibroClick", &BuildButtonComponent::_vibroClick)
        .Add("_text", &BuildButtonComponent::_text)
        .Add("_label", &BuildButtonComponent::_label)
        .Add("_adsIcon", &BuildButtonComponent::_adsIcon)
        .Add("_adsText", &BuildButtonComponent::_adsText)
        .Add("_adsCountText", &BuildButtonComponent::_adsCountText)
        .Add("_premiumIcon", &BuildButtonComponent::_premiumIcon)
        .Add("_glossFx", &BuildButtonComponent::_glossFx)
        .Add("_hammerIcon", &BuildButtonComponent::_hammerIcon)
        .Add("_spritesBtn", &BuildButtonComponent::_spritesBtn)
        .Add("_spritesHammer", &BuildButtonComponent::_spritesHammer)
        .Add("_tutorialFinger", &BuildButtonComponent::_tutorialFinger)
        .Add("_textTutorial", &BuildButtonComponent::_textTutorial)
        .Add("_localizedTapBuild", &BuildButtonComponent::_localizedTapBuild)
        .Add("_localizedTapUnlock", &BuildButtonComponent::_localizedTapUnlock)
        .Add("_localizedBtnBuild", &BuildButtonComponent::_localizedBtnBuild)
        .Add("_localizedBtnUnlock", &BuildButtonComponent::_localizedBtnUnlock);
}

// Only stores the sprites; `ShowSkin` puts them on. Both lists need two entries, the unlock look
// first and the build look second, as `at` throws on a shorter one. The text includes `_cost`, so
// the cost has to be set before this call.
void BuildButtonComponent::UpdateSkinButton(bool isZone, bool isAds) {
    const bool unlocks = isZone && !isAds;
    _currentSprite = _spritesBtn.at(unlocks ? 0 : 1);
    _currentIconSprite = _spritesHammer.at(unlocks ? 0 : 1);
    _text->SetText(ActionWithCostString((unlocks ? _localizedBtnUnlock : _localizedBtnBuild).ToString()));
}

void BuildButtonComponent::OnButtonActivated(bool isAds) {
    _isBuild = false;
    ToChekedBuy(CheckCurrency(_dataBuild->TypeCurrency()), isAds);
    ShowSkin();
}

// The currency has to equal the cost exactly, which is why `RefreshBalance` cuts it down to the
// cost first. If neither condition holds, the offer on show stays. A button whose build has
// started hides itself here.
void BuildButtonComponent::ToChekedBuy(int currency, bool isAds) {
    if (isAds || currency == _cost) ShowOffer(isAds);
    if (_isBuild) Owner().SetActive(false);
}

void BuildButtonComponent::SetPremium(bool value) {
    SetShown(_premiumIcon, value);
}

// The shorter the text, the wider the gap: "Open" and 5 make 5 characters and get 5 spaces,
// "Build" and 50 make 7 and get 3, "Unlock" and 150 make 9 and get 2. The name is decoded first,
// because counting bytes would make non-Latin names look longer.
std::string BuildButtonComponent::ActionWithCostString(const std::string& actionName) const {
    const std::string price = std::to_string(_cost);
    const size_t length = DecodeUtf8(actionName).size() + price.size();
    const size_t spaces = length <= 5 ? 5 : length <= 8 ? 3 : 2;
    return actionName + std::string(spaces, ' ') + price;
}

void BuildButtonComponent::OnClicked(bool isAds) {
    if (!isAds) return ToBuildBuilding(false);
    WatchVideoFor(Owner(), "meta_build_ads", WhileAlive(*this, [this] { CountWatchedVideo(); }));
}

void BuildButtonComponent::ToBuildBuilding(bool isAds) {
    // Set before the payment, so a second click can't pay twice, and the balance change that `Pay`
    // causes finds the build under way and hides the button.
    if (std::exchange(_isBuild, true)) return;
    OnSelected(_id, *_locationLevel);
    if (isAds) {
        GameHandleMeta::Instance()->SetIsAdsBuild(true);
    } else {
        // The price and the note of what it bought reach the disk in one go; the build flow's save ends the note.
        const Preferences::Together together;
        Pay();
        LocationSaveData::NotePaid(ShimraManager::GameSettingsManager::Instance()->Location()->Id(),
                                   _locationLevel->Level(), _id);
    }
    OnBuild(true, isAds);
    if (_vibroClick) _vibroClick->Vibrate();
}

void BuildButtonComponent::Created() {
    // The offer is read at the click, not when the listener is added, so it is the one on show.
    Get<Button>()->onClick.Add(this, [this] { OnClicked(_offersAds); });
    _rewardedAdsAbilityControl->SetEnabled(false);
    ResetVideoPricesAfterADay();
}

void BuildButtonComponent::Enabled() {
    // The step may have changed while the button was inactive, when the finger isn't shown, so it
    // is applied again here.
    BuildTutorial_OnChanged(Saves::BuildTutorialNew.Value());
}

void BuildButtonComponent::BeforeFirstFrame() {
    Saves::HardCurrency.OnChanged().Add(this, &BuildButtonComponent::RefreshBalance);
    Saves::DollarCurrency.OnChanged().Add(this, &BuildButtonComponent::RefreshBalance);
    Saves::BuildTutorialNew.OnChanged().Add(this, &BuildButtonComponent::BuildTutorial_OnChanged);
}

void BuildButtonComponent::Disabled() {
    SetShown(_tutorialFinger, false);
}

void BuildButtonComponent::Update() {
    // Runs each frame and so overrules `ShowOffer`, which turns the gloss on even during a fade.
    SetShown(_glossFx, !MetaGameController::Instance()->FadeImage()->Owner().IsActive());
}

void BuildButtonComponent::BuildTutorial_OnChanged(int step) {
    const bool teaches = step == GymStep::UNLOCK_AREA || step == GymStep::BUILD_MACHINE;
    SetShown(_tutorialFinger, teaches && Owner().IsActive());
    if (teaches) _textTutorial->SetTerm(step == GymStep::UNLOCK_AREA ? _localizedTapUnlock : _localizedTapBuild);
}

void BuildButtonComponent::RefreshBalance() {
    if (!_dataBuild) return;
    const int balance = CheckCurrency(_dataBuild->TypeCurrency());
    // At a cost of 50, a balance of 80 is cut to 50 and offers the purchase. A balance of 30
    // offers a video if the currency is dollars; with another currency it changes nothing.
    ToChekedBuy(std::min(balance, _cost), _dataBuild->TypeCurrency() == TypeCurrency::Dollar && balance < _cost);
}

void BuildButtonComponent::ShowOffer(bool isAds) {
    _offersAds = isAds;
    _rewardedAdsAbilityControl->SetEnabled(isAds);
    SetShown(_glossFx, true);
    SetShown(_text, !isAds);
    SetShown(_label, !isAds);
    SetShown(_adsText, isAds);
    SetShown(_adsCountText, isAds);
    if (isAds) {
        const int watched = Saves::LocationBuildCountCurentAds.Value();
        _adsCountText->SetText(CostsOneVideo() ? "0/1"
                                               : fmt::format("{}/{}", watched, Saves::LocationBuildCountAds.Value()));
    } else {
        SetShown(_adsIcon, false);
        ShowSkin();
    }
}

void BuildButtonComponent::ShowSkin() {
    Get<Button>()->SetInteractable(true);
    Get<Image>()->SetSprite(_currentSprite);
    _hammerIcon->SetSprite(_currentIconSprite);
}

// The first two builds of a period take one video each. The third needs two: the first video moves
// the counter from 0/2 to 1/2, the second builds, raises the price to 3 and sets the counter back
// to 0.
void BuildButtonComponent::CountWatchedVideo() {
    if (CostsOneVideo()) {
        // The first video build of a period stamps its start, from which the daily reset counts.
        if (Saves::LocationBuildCountTwoAds.Value() == 0) Serializer::Save(DATA_ADS, WatchAdsData{Time::Wall()});
        ToBuildBuilding(true);
        Saves::LocationBuildCountTwoAds.Add(1);
    } else if (Saves::LocationBuildCountCurentAds.Value() < Saves::LocationBuildCountAds.Value() - 1) {
        Saves::LocationBuildCountCurentAds.Add(1);
        // No balance has changed, so the new count has to be brought to the label by hand.
        RefreshBalance();
    } else {
        Saves::LocationBuildCountAds.Add(1);
        ToBuildBuilding(true);
        Saves::LocationBuildCountCurentAds.SetValue(0);
    }
}

// Doesn't check the balance; that it suffices rests on the offer shown.
void BuildButtonComponent::Pay() const {
    const TypeCurrency currency = _dataBuild->TypeCurrency();
    if (currency == TypeCurrency::Dollar) {
        EventsMetaProgress::ReportBuild(_cost, CheckCurrency(currency));
        GameHandleMeta::Instance()->SetIsMoneyBuild(true);
    }
    if (currency == TypeCurrency::Hammer) EventsMetaProgress::ReportOpenZone(_cost, CheckCurrency(currency));
    // Comes after the reports, which read the balance as it was before the price is taken off.
    BalanceOf(currency).Add(-_cost);
}
