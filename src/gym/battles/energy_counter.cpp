/*
 * Holds a store of energy that refills one unit per interval, while callers spend or restore it
 * and every change is saved with the wall time. The amount lives in `_healthSystem`, whose change
 * event redraws the label and the bar. Spending, restoring and debug changes all end in
 * `Changed()`, which restarts the interval and saves. The two free functions do the arithmetic for
 * time away and for the remaining wait.
 */
#include "gym/battles/energy_counter.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/saves/serializer.h"
#include "gym/location/location_events.h"
#include "gym/simulation/game_handle_meta.h"

using namespace engine;

int EnergyAfterAbsence(const EnergyInfo& saved, double secondsAway, float perUnit, float most) {
    // An interval of zero or less cannot divide the time, so it counts as an instant refill to the
    // most.
    if (perUnit <= 0) return TruncateToInt(most);
    // With 50 seconds per unit, 130 seconds away give floor(2.6) = 2 units, so a saved 7 becomes
    // 9. The 30 seconds left over are dropped.
    const double units = std::floor(std::abs(secondsAway) / perUnit);
    return TruncateToInt(std::min<double>(most, saved.CountEnergy + units));
}

float SecondsUntilEnergy(int cost, int energy, float perUnit, float sinceLastUnit) {
    // For cost 20, energy 17, 50 seconds per unit and 30 already waited: 50 * 3 - 30 = 120. The
    // result goes negative when the energy already exceeds the cost.
    return std::trunc(perUnit * static_cast<float>(cost - energy) - sinceLastUnit);
}

void EnergyCounter::Describe(Fields<EnergyCounter>& fields) {
    fields.Add("_energyStart", &EnergyCounter::_energyStart)
        .Add("_energyText", &EnergyCounter::_energyText)
        .Add("_slicedFill", &EnergyCounter::_slicedFill);
}

int EnergyCounter::GetEnergy() const {
    return TruncateToInt(_healthSystem.GetHealth());
}

float EnergyCounter::CheckEnergyTime(int coastBattle) const {
    return SecondsUntilEnergy(coastBattle, GetEnergy(), _durationTimeEnergy, Time::Now() - _timeEnergy);
}

void EnergyCounter::TakingAwayEnergy(int damage) {
    _healthSystem.Damage(static_cast<float>(damage));
    Changed();
}

void EnergyCounter::UpEnergy(int upEnergy) {
    _healthSystem.Heal(static_cast<float>(upEnergy));
    Changed();
}

void EnergyCounter::BeforeFirstFrame() {
    const Shimrea::MetaConfig& config = *GameHandleMeta::Instance()->MetaConfig();
    _durationTimeEnergy = static_cast<float>(config.EnergyPerSecond());
    _maxEnergy = static_cast<float>(config.MaxEnergy());
    // Needs the interval and the maximum, so the config must be read before this.
    Load();
    const float start = _energyInfo ? static_cast<float>(_energyInfo->CountEnergy) : static_cast<float>(_energyStart);
    // Replaces the whole object, so the listener is added after it, and the first drawing is done
    // by hand below.
    _healthSystem = HealthSystem(_maxEnergy, 0, start);
    _timeEnergy = Time::Now();
    _healthSystem.OnHealthChanged.Add(
        this, [this](HealthSystem::OnHealthEventArgs args) { UpdateEnergy(TruncateToInt(args.Health)); });
    UpdateEnergy(GetEnergy());
    // Stamps the present time, so that the absence just credited is not credited again at the next
    // load.
    Save();
    LocationEvents::OnDebugUpdateEnergy.Add(this, &EnergyCounter::UpdateEnergyDebug);
}

void EnergyCounter::Update() {
    if (Time::Now() - _timeEnergy < _durationTimeEnergy) return;
    UpEnergy(1);
}

void EnergyCounter::Destroyed() {
    _healthSystem.OnHealthChanged.RemoveAll(this);
    LocationEvents::OnDebugUpdateEnergy.RemoveAll(this);
}

void EnergyCounter::UpdateEnergyDebug(int amount) {
    // The sign picks the direction: -5 takes 5 away.
    if (amount > 0) {
        _healthSystem.Heal(static_cast<float>(amount));
    } else {
        _healthSystem.Damage(static_cast<float>(-amount));
    }
    Changed();
}

void EnergyCounter::Load() {
    _energyInfo = Serializer::Load<EnergyInfo>(DATA_SAVE);
    if (!_energyInfo) return;
    _energyInfo->CountEnergy = EnergyAfterAbsence(*_energyInfo, SecondsBetween(_energyInfo->DateTimeSave, Time::Wall()),
                                                  _durationTimeEnergy, _maxEnergy);
}

void EnergyCounter::Save() {
    if (!_energyInfo) _energyInfo.emplace();
    _energyInfo->CountEnergy = GetEnergy();
    _energyInfo->DateTimeSave = Time::Wall();
    Serializer::Save(DATA_SAVE, *_energyInfo);
}

void EnergyCounter::UpdateEnergy(int energy) {
    _energyText->SetText(std::to_string(energy) + "/" + std::to_string(TruncateToInt(_maxEnergy)));
    _slicedFill->SetFillAmount(static_cast<float>(energy) / _maxEnergy);
}

void EnergyCounter::Changed() {
    _timeEnergy = Time::Now();
    Save();
}
