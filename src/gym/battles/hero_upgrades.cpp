/*
 * Draws and reports the hero's damage and health upgrades on panels that slide in and out.
 * `HeroUpgrade` does the shared work: `Refresh()` turns the current terms into labels and button
 * states, and `Upgraded()` reports a finished upgrade. The two subclasses supply just the terms,
 * from saves and config, and their own progress event. Panel movement goes through `Slide()`,
 * which remembers the last state.
 */
#include "gym/battles/hero_upgrades.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/saves/saves.h"
#include "foundation/utils/money_format.h"
#include "gym/visibility.h"
#include "sdk/analytics/events_analytics.h"
#include "sdk/analytics/events_meta_progress.h"
#include "sdk/analytics/events_meta_tutorial.h"

using namespace engine;

namespace {

constexpr int ABBREVIATED_FROM = 10000;

}  // namespace

void HeroUpgrade::Describe(Fields<HeroUpgrade>& fields) {
    fields.Base<UpgradeRow>()
        .Add("_lvlLocalized", &HeroUpgrade::_lvlLocalized)
        .Add("_moneyBuyNotEnough", &HeroUpgrade::_moneyBuyNotEnough)
        .Add("_progressPercentNotEnough", &HeroUpgrade::_progressPercentNotEnough)
        .Add("_progressPercentADS", &HeroUpgrade::_progressPercentADS)
        .Add("_buyBtn", &HeroUpgrade::_buyBtn)
        .Add("_buyBtnInactive", &HeroUpgrade::_buyBtnInactive);
}

void HeroUpgrade::OpenPanel() {
    // Must be tested before `Slide()` overwrites the state, or the click would never sound.
    // Opening an open panel stays silent.
    if (currentState != "Show") AudioManager::PlayOneShot("CLICK_BUTTON");
    Slide("Show");
}

void HeroUpgrade::Refresh() {
    const UpgradeTerms terms = Terms();
    _lvlUpgradeText->SetTerm(_lvlLocalized, {std::to_string(terms.costLevel.Value())});
    _progressCurrentPercent->SetText(FormatAmount(GetUpgrade(), ABBREVIATED_FROM));
    // The step is the same on each button variant, and a row may lack some of these labels, hence
    // the null check.
    for (const Ref<Text>& label : {_progressPercent, _progressPercentADS, _progressPercentNotEnough}) {
        if (label) label->SetTerm(_stepLocalized, {FormatGeneral(terms.step)});
    }
    for (const Ref<Text>& label : {_moneyBuy, _moneyBuyNotEnough}) {
        if (label) label->SetText(FormatAmount(GetCost(), ABBREVIATED_FROM));
    }

    const bool isForSale = !IsMax();
    // Having exactly the cost is enough. With a cost of 500, a balance of 500 shows the buy
    // button, and 499 shows the video button instead. At the maximum both are hidden, along with
    // the price.
    const bool isAffordable = Saves::DollarCurrency.Value() >= GetCost();
    SetShown(_moneyBuy, isForSale);
    SetShown(_buyBtn, isForSale && isAffordable);
    SetShown(_adsBtn, isForSale && !isAffordable);
    SetShown(_buyBtnInactive, false);
}

void HeroUpgrade::Upgraded(Payment payment) {
    _administrationPanel->CloseUpdate();
    // A video's upgrade is celebrated with the next one.
    if (payment == Payment::Video) _administrationPanel->UpdateLvl();
    EventsMetaTutorial::ReportStepComplete(EventsMetaTutorial::UPGRADE_STATS);
    ReportUpgrade(payment == Payment::Dollars);
    // Analytics may be absent, and the upgrade must still complete without it.
    if (const auto analytics = EventsAnalytics::Instance())
        analytics->AnalyticsEventHeroMetaUpgrade(Terms().analyticsName, AnalyticsName(payment),
                                                 Terms().costLevel.Value());
}

void HeroUpgrade::Slide(const std::string& state) {
    // `std::exchange` returns the previous state, so the trigger fires on a change and repeated
    // calls do nothing. A first "Hide" still fires, since the state starts as "None".
    if (std::exchange(currentState, state) != state) _animator->SetTrigger(state);
}

// `_animator` and `_stepLocalized` belong to the base but are registered here, because each
// subclass stores them under a different field name. Renaming a key would break the link to the
// scene's data.
void UpgradeDamagePlayerMeta::Describe(Fields<UpgradeDamagePlayerMeta>& fields) {
    fields.Base<HeroUpgrade>()
        .Add("_damageAnimator", &UpgradeDamagePlayerMeta::_animator)
        .Add("_damageLocalized", &UpgradeDamagePlayerMeta::_stepLocalized);
}

// The effect and the price have separate saved levels. `Refresh()` shows the player the one for
// the price, `costLevel`.
UpgradeTerms UpgradeDamagePlayerMeta::Terms() const {
    return {.effectLevel = Saves::LevelUpgradeDamageLocation,
            .costLevel = Saves::LevelUpgradeDamageLocationLvl,
            .base = Config().Damage(),
            .step = Config().CoefDamage(),
            .maximum = Config().DamageMax(),
            .startCost = Config().DamageStartBuy(),
            .costStep = Config().CoefDamageBuy(),
            .placement = "meta_damage_upgrade",
            .analyticsName = "damage"};
}

// `isForMoney` is true for a payment in dollars and false for a video.
void UpgradeDamagePlayerMeta::ReportUpgrade(bool isForMoney) const {
    EventsMetaProgress::ReportUpgradeDamage(isForMoney);
}

void UpgradeHealthPlayerMeta::Describe(Fields<UpgradeHealthPlayerMeta>& fields) {
    fields.Base<HeroUpgrade>()
        .Add("_healthAnimator", &UpgradeHealthPlayerMeta::_animator)
        .Add("_healthLocalized", &UpgradeHealthPlayerMeta::_stepLocalized);
}

// Mirrors the damage terms with health's own saved levels and config values, so the two upgrades
// advance and are priced independently.
UpgradeTerms UpgradeHealthPlayerMeta::Terms() const {
    return {.effectLevel = Saves::LevelUpgradeHealthLocation,
            .costLevel = Saves::LevelUpgradeHealthLocationLvl,
            .base = Config().Health(),
            .step = Config().CoefHealth(),
            .maximum = Config().HealthMax(),
            .startCost = Config().HealthStartBuy(),
            .costStep = Config().CoefHealthBuy(),
            .placement = "meta_health_upgrade",
            .analyticsName = "health"};
}

void UpgradeHealthPlayerMeta::ReportUpgrade(bool isForMoney) const {
    EventsMetaProgress::ReportUpgradeHealth(isForMoney);
}
