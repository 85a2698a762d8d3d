#pragma once

#include <optional>

#include "engine/engine.h"
#include "foundation/utils/health_system.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The energy that the gym's battles cost, as it was when last saved.
struct EnergyInfo {
    static void Describe(engine::Fields<EnergyInfo>& fields) {
        fields.Add("CountEnergy", &EnergyInfo::CountEnergy).Add("DateTimeSave", &EnergyInfo::DateTimeSave);
    }

    int CountEnergy = 0;
    engine::WallTime DateTimeSave;
};

/// The saved energy with what came back while the gym was closed: one unit for each whole interval, up to the most.
int EnergyAfterAbsence(const EnergyInfo& saved, double secondsAway, float perUnit, float most);
/// Seconds until the energy reaches `cost`, a unit coming every `perUnit` seconds, the next `sinceLastUnit` in.
float SecondsUntilEnergy(int cost, int energy, float perUnit, float sinceLastUnit);

/// The gym's store of battle energy. It fills up by itself while the gym is open, and saves every change.
class EnergyCounter : public engine::Component {
public:
    static constexpr const char* DATA_SAVE = "DataSaveEnergy";

    static void Describe(engine::Fields<EnergyCounter>& fields);

    int GetEnergy() const;
    /// The wait until there is so much energy, if it only comes back by itself.
    float CheckEnergyTime(int coastBattle) const;
    /// These spend or restore energy, and start the wait for the next unit afresh.
    void TakingAwayEnergy(int damage);
    void UpEnergy(int upEnergy);

private:
    void BeforeFirstFrame() override;
    void Update() override;
    void Destroyed() override;

    void UpdateEnergyDebug(int amount);
    void Load();
    void Save();
    void UpdateEnergy(int energy);
    void Changed();

    int _energyStart = 10;  ///< On the first visit.
    engine::Ref<engine::Text> _energyText;
    engine::Ref<engine::Image> _slicedFill;

    HealthSystem _healthSystem{0, 0, 0};
    std::optional<EnergyInfo> _energyInfo;
    float _timeEnergy = 0;
    float _maxEnergy = 100;
    float _durationTimeEnergy = 50;
};
