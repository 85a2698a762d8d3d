/*
 * Shows a hero value on a station and animates it whenever the matching saved level changes. The
 * base class does the work, and the two subclasses supply the value, the level to watch and the
 * upgrade panel. Entering opens the panel and can finish the battle tutorial; leaving closes it
 * again.
 */
#include "gym/staff/hero_stations.h"

#include "foundation/saves/saves.h"
#include "foundation/utils/money_format.h"
#include "gym/battles/hero_upgrades.h"
#include "gym/simulation/game_handle_meta.h"
#include "gym/tutorial_steps.h"
#include "gym/visibility.h"
#include "sdk/analytics/events_meta_tutorial.h"

using namespace engine;

void HeroStation::Describe(Fields<HeroStation>& fields) {
    fields.Add("_durationDamage", &HeroStation::_durationDamage)
        .Add("_valueText", &HeroStation::_valueText)
        .Add("_valueAnim", &HeroStation::_valueAnim)
        .Add("_imgAnim", &HeroStation::_imgAnim)
        .Add("_particalSystem", &HeroStation::_particalSystem);
}

void HeroStation::BeforeFirstFrame() {
    // The first value appears at once; only later level changes are counted up.
    Show(static_cast<float>(Value()));
    Level().OnChanged().Add(this, [this] {
        // An earlier count must end first, or two routines would write to the same text in turn.
        _counting.Stop();
        _counting = StartRoutine(DoPoint(static_cast<float>(Value())));
    });
}

void HeroStation::AvatarEntered(PlayerMetaController&) {
    // Whichever station she enters first moves the step to DONE, so this runs once for both.
    if (Saves::BuildTutorialMiniGame.Value() == BattleStep::GO_TO_STATIONS) {
        Saves::BuildTutorialMiniGame.SetValue(BattleStep::DONE);
        ReportTutorial();
    }
    _panel->OpenPanel();
    SetShown(_particalSystem, false);
}

void HeroStation::AvatarLeft(PlayerMetaController&) {
    _panel->ClosePanel();
    // Before the tutorial reaches the stations, the particles stay as they are.
    if (Saves::BuildTutorialMiniGame.Value() < BattleStep::GO_TO_STATIONS) return;
    SetShown(_particalSystem, true);
    _particalSystem->Restart();
}

Routine HeroStation::DoPoint(float target) {
    // Starts from the number on show, so a count that was cut short goes on without a jump. From
    // 100 to 170 over 0.7 s, it shows 135 after 0.35 s.
    const float from = _health;
    _valueAnim->SetTrigger("Play");
    _imgAnim->SetTrigger("Play");
    for (float time = 0; time < _durationDamage; time += Time::Delta()) {
        Show(Lerp(from, target, time / _durationDamage));
        co_await EndOfFrame{};
    }
    // The loop ends before the share reaches 1, so the exact target is set here.
    Show(target);
}

void HeroStation::Show(float value) {
    _health = value;
    _valueText->SetText(FormatAmount(RoundToInt(value)));
}

void DamageUpdateTrigger::Describe(Fields<DamageUpdateTrigger>& fields) {
    // The panel lives in the base class, but each subclass fills it under its own key.
    fields.Base<HeroStation>().Add("_damagehPanel", &DamageUpdateTrigger::_panel);
}

int DamageUpdateTrigger::Value() const {
    return GameHandleMeta::Instance()->GetDamageLocation();
}

const Saves::PrefsInt& DamageUpdateTrigger::Level() const {
    return Saves::LevelUpgradeDamageLocation;
}

void DamageUpdateTrigger::ReportTutorial() const {
    EventsMetaTutorial::ReportStepComplete(EventsMetaTutorial::UPGRADE_STATS);
}

void HealthUpdateTrigger::Describe(Fields<HealthUpdateTrigger>& fields) {
    fields.Base<HeroStation>().Add("_healthPanel", &HealthUpdateTrigger::_panel);
}

int HealthUpdateTrigger::Value() const {
    return GameHandleMeta::Instance()->GetHealthLocation();
}

const Saves::PrefsInt& HealthUpdateTrigger::Level() const {
    return Saves::LevelUpgradeHealthLocation;
}
