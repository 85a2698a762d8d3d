#include "gym/simulation/game_handle_meta.h"

#include "foundation/saves/saves.h"
#include "foundation/saves/serializer.h"
#include "foundation/utils/utils_class.h"

using namespace engine;
using Shimrea::Utils::UtilsClass;

namespace {

template <class Number>
Number Upgraded(Number base, Number step, const Saves::PrefsInt& level) {
    return base + step * static_cast<Number>(level.Value() - 1);
}

}  // namespace

float TrainingSeconds(const Shimrea::MetaConfig& config) {
    const float bought =
        Upgraded(config.SpeedTrainingPercent(), config.CoefSpeedTrainingPercent(), Saves::LevelUpgradeSpeedTraining);
    const float percent = std::min(std::trunc(bought), config.SpeedTrainingPercentMax());
    return std::abs(
        UtilsClass::Remap(percent, 0, config.SpeedTrainingPercentMax(), -config.TimeMaxBusy(), -config.TimeMinBusy()));
}

void GameHandleMeta::Describe(Fields<GameHandleMeta>& fields) {
    fields.Add("_metaConfig", &GameHandleMeta::_metaConfig).Add("_canvas", &GameHandleMeta::_canvas);
}

void GameHandleMeta::CloseGame() {
    for (const auto& canvas : _canvas) canvas->SetAlpha(0);
}

void GameHandleMeta::SaveData() {
    Serializer::Save(DATA_SESSION_END, SessionData{Time::Wall()});
}

std::string GameHandleMeta::GetStateBuildingAnalytics() const {
    if (!_isBuilding) return "no";
    if (_isMoneyBuild) return _isAdsBuild ? "money+ads" : "money";
    return _isAdsBuild ? "ads" : "no";
}

float GameHandleMeta::GetIncomeLocation() const {
    const float percent =
        Upgraded(_metaConfig->IncomePercent(), _metaConfig->CoefIncomePercent(), Saves::LevelUpgradeIncomeLocation);
    return _metaConfig->MoneyCompleted() * (1 + std::trunc(percent) / 100);
}

float GameHandleMeta::GetTimeTakeAwayBottle() const {
    return std::abs(
        UtilsClass::Remap(GetUpgradePlayerBottlekSize(), 0, static_cast<float>(_metaConfig->BottleSizeCountMax()),
                          -_metaConfig->WaitingTakeAwayBottleMax(), -_metaConfig->WaitingTakeAwayBottleMin()));
}

float GameHandleMeta::GetUpgradePlayerBottlekSize() const {
    return static_cast<float>(Upgraded(_metaConfig->BottleSizeCount(), _metaConfig->CoefbottleSizeCount(),
                                       Saves::LevelUpgradePlayerForBottle));
}

int GameHandleMeta::GetUpgradeCoolerCapacity() const {
    return Upgraded(_metaConfig->CoolerCapacityCount(), _metaConfig->CoefCoolerCapacityCount(),
                    Saves::LevelUpgradeCoolerCapacity);
}
