/*
 * Runs the buying of upgrades, from the panel that sets its rows up to the saved levels that a
 * purchase raises. A row gets its config and its panel in `Init`, and nothing else on it works
 * before that. Dollars and videos both end in `RaiseLevels`, whose writes redraw the row through
 * the listeners added in `Init`. A purchase may also mark the panel, which then raises one event
 * when it closes.
 */
#include "gym/battles/upgrade_row.h"

#include "engine/storage/preferences.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/saves/saves.h"
#include "gym/location/location_events.h"
#include "screens/ads/rewarded_ads_ability_control.h"

using namespace engine;

void AdministrationPanel::Describe(Fields<AdministrationPanel>& fields) {
    fields.Add("_metaConfig", &AdministrationPanel::_metaConfig)
        .Add("_upgradePanelLists", &AdministrationPanel::_upgradePanelLists)
        .Method("ClosePanel", &AdministrationPanel::ClosePanel);
}

void AdministrationPanel::CloseUpdate() {
    // The flag is cleared before the event goes out, so a second call, even from a listener, does
    // nothing.
    if (std::exchange(_isUpdate, false)) LocationEvents::OnCloseAdministratorPanelLocation();
}

void AdministrationPanel::ClosePanel() {
    Owner().SetActive(false);
    CloseUpdate();
}

void AdministrationPanel::BeforeFirstFrame() {
    for (const auto& row : _upgradePanelLists) row->Init(*_metaConfig, *this);
}

void UpgradeRow::Describe(Fields<UpgradeRow>& fields) {
    fields.Add("_lvlUpgradeText", &UpgradeRow::_lvlUpgradeText)
        .Add("_moneyBuy", &UpgradeRow::_moneyBuy)
        .Add("_progressPercent", &UpgradeRow::_progressPercent)
        .Add("_progressCurrentPercent", &UpgradeRow::_progressCurrentPercent)
        .Add("_adsBtn", &UpgradeRow::_adsBtn)
        .Method("DoUpgrade", &UpgradeRow::DoUpgrade)
        .Method("DoUpgradeAds", &UpgradeRow::DoUpgradeAds);
}

void UpgradeRow::Init(Shimrea::MetaConfig& metaConfig, AdministrationPanel& administrationPanel) {
    // Has to be set before `Refresh`, which reads the config through `Terms`.
    _metaConfig = &metaConfig;
    _administrationPanel = &administrationPanel;
    Refresh();
    // The terms are temporary, but the levels they refer to are saves, so these pointers stay
    // valid.
    for (const Saves::PrefsInt* shown : {&Terms().costLevel, &Terms().effectLevel, &Saves::DollarCurrency}) {
        shown->OnChanged().Add(this, &UpgradeRow::Refresh);
    }
}

void UpgradeRow::DoUpgrade() {
    // Read before the levels rise; afterwards it would be the price of the next level.
    const int cost = GetCost();
    if (Saves::DollarCurrency.Value() < cost || IsMax()) return;
    _administrationPanel->UpdateLvl();
    {
        // The new level and its price reach the disk in one go, so that a kill keeps both or neither.
        const Preferences::Together together;
        RaiseLevels();
        Saves::DollarCurrency.Add(-cost);
    }
    Upgraded(Payment::Dollars);
}

void UpgradeRow::DoUpgradeAds() {
    if (Saves::ForceRewardedAds.Value() != 0) _administrationPanel->UpdateLvl();
    WatchVideoFor(*_adsBtn, Terms().placement, WhileAlive(*this, [this] { UpgradeADS(); }));
}

// Level 1 costs the start price: with 100 and a step of 50, level 4 costs 100 + 50 * 3 = 250.
int UpgradeRow::GetCost(int sourceLevel) const {
    const UpgradeTerms terms = Terms();
    return TruncateToInt(terms.startCost + terms.costStep * static_cast<float>(sourceLevel - 1));
}

// Capped first, then cut to a whole number: a base of 5 and a step of 2.5 give 7 at level 2.
// `IsMax` compares this result with the maximum, so a maximum with a fraction would never be
// reached.
int UpgradeRow::GetUpgrade(int sourceLevel) const {
    const UpgradeTerms terms = Terms();
    return TruncateToInt(std::min(terms.maximum, terms.base + terms.step * static_cast<float>(sourceLevel - 1)));
}

void UpgradeRow::UpgradeADS() {
    RaiseLevels();
    Upgraded(Payment::Video);
}

// A video raises the cost level as well, so it makes the next dollar price higher too.
void UpgradeRow::RaiseLevels() {
    AudioManager::PlayOneShot("UPGRADE");
    Terms().effectLevel.Add(1);
    Terms().costLevel.Add(1);
}
