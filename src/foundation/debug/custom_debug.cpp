/*
 * Shows saved preference values in drop-downs and a rating label, and writes the tester's choices
 * back as the words stored for them. Enabled reads the preferences into the widgets. The setters
 * go the other way, either through a drop-down's index or with a fixed word. Both directions share
 * the same word lists, so an index means the same word when shown and when stored.
 * ForceRewardedAds is a separate on/off switch with its own label, kept in the same saves.
 */
#include "foundation/debug/custom_debug.h"

#include <initializer_list>
#include <string_view>

#include "foundation/saves/saves.h"
#include "foundation/startup/game_settings_manager.h"
#include "foundation/ui/ui.h"
#include "gym/location/location_events.h"

using namespace engine;

namespace Shimrea {
namespace {

/// The stored words of a drop-down, by the index of its options.
using Choices = std::initializer_list<std::string_view>;

// The position of a word in these lists is its option index, so their order has to match the
// options of the drop-down. Moving a word changes what an existing option stores.
constexpr Choices BUILDING_ADS = {"no_money_ads", "no_money_off"};
constexpr Choices END_BOSS = {"end_old", "new_blue", "new_violet"};
constexpr Choices BEAM_FAIL = {"beam_can_fail", "beam_cant_fail"};
constexpr Choices PERIOD_GIFT = {"gift_period_d", "gift_period_6", "gift_period_5", "gift_period_4", "gift_period_3"};
// Not in numeric order: index 1 stores "period_5" and index 2 stores "period_4".
constexpr Choices PERIOD_SHOW_BOSS = {"period_3", "period_5", "period_4", "period_2"};

/// A stored word that is not among the choices leaves the drop-down where it is.
void ShowChoice(Dropdown& dropdown, const Saves::PrefsString& preference, Choices choices) {
    const std::string value = preference.Value();
    int index = 0;
    for (const std::string_view choice : choices) {
        // Set silently, so that showing the stored word is not taken for a new choice and written
        // back.
        if (choice == value) return dropdown.SetValueSilently(index);
        ++index;
    }
}

void StoreChoice(const Dropdown& dropdown, const Saves::PrefsString& preference, Choices choices) {
    const int index = dropdown.Value();
    // An index outside the list stores nothing. BEAM_FAIL has two words, so 0 and 1 are stored,
    // while -1 or 2 leaves the preference alone. The signed size keeps the comparison with a
    // negative index correct.
    if (index < 0 || index >= std::ssize(choices)) return;
    preference.SetValue(*(choices.begin() + index));
}

}  // namespace

// The widgets and the handlers are registered under these strings, which are separate from the C++
// names: renaming a member does not change its string.
void CustomDebug::Describe(Fields<CustomDebug>& fields) {
    fields.Add("_dropdownBeamFail", &CustomDebug::_dropdownBeamFail)
        .Add("_dropdownPeriodGift", &CustomDebug::_dropdownPeriodGift)
        .Add("_dropdownPeriodShowBoss", &CustomDebug::_dropdownPeriodShowBoss)
        .Add("_dropdownEndBoss", &CustomDebug::_dropdownEndBoss)
        .Add("_dropdownBuildingAds", &CustomDebug::_dropdownBuildingAds)
        .Add("_textRaiting", &CustomDebug::_textRaiting)
        .Method("SetAdsPlacementDefault", &CustomDebug::SetAdsPlacementDefault)
        .Method("SetAdsPlacementBeforeWin", &CustomDebug::SetAdsPlacementBeforeWin)
        .Method("SetAdsPlacementAfterWin", &CustomDebug::SetAdsPlacementAfterWin)
        .Method("SetAdsPlacementBossFreeWin", &CustomDebug::SetAdsPlacementBossFreeWin)
        .Method("SetAdsPlacementBossAdsWin", &CustomDebug::SetAdsPlacementBossAdsWin)
        .Method("SetAutogenerateOn", &CustomDebug::SetAutogenerateOn)
        .Method("SetAutogenerateOff", &CustomDebug::SetAutogenerateOff)
        .Method("SetBeamCanFailLvl6", &CustomDebug::SetBeamCanFailLvl6)
        .Method("SetPeriodGift", &CustomDebug::SetPeriodGift)
        .Method("SetPeriodShowBoss", &CustomDebug::SetPeriodShowBoss)
        .Method("SetFinishEndBoss", &CustomDebug::SetFinishEndBoss)
        .Method("SetBuildingAds", &CustomDebug::SetBuildingAds)
        .Method("SetFinishUpgrades", &CustomDebug::SetFinishUpgrades)
        .Method("SkipTutorial", &CustomDebug::SkipTutorial)
        .Method("OpenAllItemsInStore", &CustomDebug::OpenAllItemsInStore)
        .Method("OpenPrizePanel", &CustomDebug::OpenPrizePanel)
        .Method("OpenRateUsPanel", &CustomDebug::OpenRateUsPanel)
        .Method("ChangeTimeTraining", &CustomDebug::ChangeTimeTraining)
        .Method("ChangeTimeAssistance", &CustomDebug::ChangeTimeAssistance);
}

// The drop-downs are read only here and after SetAdsPlacementDefault, so a preference changed
// elsewhere while the panel is open does not move them. The rating label is filled once by hand
// and then follows its value through the subscription.
void CustomDebug::Enabled() {
    CheckBuildAds();
    CheckEndBoss();
    CheckBeamFall();
    CheckPeriodGift();
    CheckPeriodShowBoss();
    RaitingUnaccounted(Saves::UnaccountedPoints.Value());
    Saves::UnaccountedPoints.OnChanged().Add(this, &CustomDebug::RaitingUnaccounted);
}

// Pairs with the subscription in Enabled. Without it, opening the panel again would subscribe a
// second time, and a closed panel would still be called.
void CustomDebug::Disabled() {
    Saves::UnaccountedPoints.OnChanged().Remove(this, &CustomDebug::RaitingUnaccounted);
}

void CustomDebug::CheckBuildAds() {
    ShowChoice(*_dropdownBuildingAds, Saves::ValueBildAds, BUILDING_ADS);
}

void CustomDebug::CheckEndBoss() {
    ShowChoice(*_dropdownEndBoss, Saves::ValueBossEnd, END_BOSS);
}

void CustomDebug::CheckBeamFall() {
    ShowChoice(*_dropdownBeamFail, Saves::ValueBeamFail, BEAM_FAIL);
}

void CustomDebug::CheckPeriodGift() {
    ShowChoice(*_dropdownPeriodGift, Saves::PeriodGift, PERIOD_GIFT);
}

void CustomDebug::CheckPeriodShowBoss() {
    ShowChoice(*_dropdownPeriodShowBoss, Saves::PeriodShowBoss, PERIOD_SHOW_BOSS);
}

void CustomDebug::RaitingUnaccounted(int points) {
    _textRaiting->SetNumber(points);
}

// Resets five preferences in one go. Of these, only the gift and boss periods have a drop-down
// here, so only those two are shown again; both words are first in their lists and select index 0.
void CustomDebug::SetAdsPlacementDefault() {
    // This is a third word for the preference, distinct from the "before_win" and "after_win" that
    // the two setters below store.
    Saves::InterstitialAdsPlacementBeforeWin.SetValue("int_before_win");
    Saves::InterstitialAdsPlacementBossFreeWin.SetValue("boss_win_free");
    Saves::PeriodShowBoss.SetValue("period_3");
    Saves::PeriodGift.SetValue("gift_period_d");
    Saves::InterstitialAdsPlacementLevel.SetValue("int_after_lvl_3");
    CheckPeriodGift();
    CheckPeriodShowBoss();
}

void CustomDebug::SetAdsPlacementBeforeWin() {
    Saves::InterstitialAdsPlacementBeforeWin.SetValue("before_win");
}

// Writes the same preference as SetAdsPlacementBeforeWin, so the two exclude each other and the
// last one called counts.
void CustomDebug::SetAdsPlacementAfterWin() {
    Saves::InterstitialAdsPlacementBeforeWin.SetValue("after_win");
}

// Stores the same word as the default does; SetAdsPlacementBossAdsWin replaces it in the same
// preference.
void CustomDebug::SetAdsPlacementBossFreeWin() {
    Saves::InterstitialAdsPlacementBossFreeWin.SetValue("boss_win_free");
}

void CustomDebug::SetAdsPlacementBossAdsWin() {
    Saves::InterstitialAdsPlacementBossFreeWin.SetValue("boss_win_ads");
}

void CustomDebug::SetAutogenerateOn() {
    Saves::ValueAutoGenerate.SetValue("generator_on");
}

void CustomDebug::SetAutogenerateOff() {
    Saves::ValueAutoGenerate.SetValue("generator_off");
}

// Stores whichever option is selected, so it can forbid failing as well as allow it.
void CustomDebug::SetBeamCanFailLvl6() {
    StoreChoice(*_dropdownBeamFail, Saves::ValueBeamFail, BEAM_FAIL);
}

void CustomDebug::SetPeriodGift() {
    StoreChoice(*_dropdownPeriodGift, Saves::PeriodGift, PERIOD_GIFT);
}

void CustomDebug::SetPeriodShowBoss() {
    StoreChoice(*_dropdownPeriodShowBoss, Saves::PeriodShowBoss, PERIOD_SHOW_BOSS);
}

void CustomDebug::SetFinishEndBoss() {
    StoreChoice(*_dropdownEndBoss, Saves::ValueBossEnd, END_BOSS);
}

void CustomDebug::SetBuildingAds() {
    StoreChoice(*_dropdownBuildingAds, Saves::ValueBildAds, BUILDING_ADS);
}

// Takes the word from the caller and stores it unchecked; unlike the drop-down setters it has no
// list to compare with.
void CustomDebug::SetFinishUpgrades(const std::string& value) {
    Saves::ValueFinishUpgradeConfig.SetValue(value);
}

void CustomDebug::SkipTutorial() {
    constexpr int TUTORIAL_DONE = 100;
    Saves::BuildTutorialNew.SetValue(TUTORIAL_DONE);
}

void CustomDebug::OpenAllItemsInStore() {
    ShimraManager::GameSettingsManager::Instance()->OpenAllItemsInStore();
}

void CustomDebug::OpenPrizePanel() {
    UI::Instance()->Open(PanelId::Prize);
}

void CustomDebug::OpenRateUsPanel() {
    UI::Instance()->Open(PanelId::RateUs);
}

// Only raises the call and passes no amount, so how far the time moves is not decided here. The
// same holds for ChangeTimeAssistance.
void CustomDebug::ChangeTimeTraining() {
    LocationEvents::OnDebugUpTime();
}

void CustomDebug::ChangeTimeAssistance() {
    LocationEvents::OnDebugUpTimeAssistance();
}

void ForceRewardedAds::Describe(Fields<ForceRewardedAds>& fields) {
    fields.Add("_text", &ForceRewardedAds::_text)
        .Method("UpdateText", &ForceRewardedAds::UpdateText)
        .Method("OnClick", &ForceRewardedAds::OnClick);
}

void ForceRewardedAds::UpdateText() {
    // Any value other than zero reads as on, which matches the test in OnClick.
    _text->SetText(Saves::ForceRewardedAds.Value() != 0 ? "ForceRewarded: On" : "ForceRewarded: Off");
}

void ForceRewardedAds::OnClick() {
    // Zero becomes 1 and everything else becomes 0, so a stored 5 is switched off by one click.
    // The value is written before UpdateText because the label is read back from the save.
    Saves::ForceRewardedAds.SetValue(Saves::ForceRewardedAds.Value() == 0 ? 1 : 0);
    UpdateText();
}

}  // namespace Shimrea
