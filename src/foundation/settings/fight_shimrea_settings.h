#pragma once

#include "engine/engine.h"

namespace Shimrea {

/// Hit points and timing of the dance battles, in the boss arena and in the gym.
class FightShimreaSettings : public engine::Asset {
public:
    static void Describe(engine::Fields<FightShimreaSettings>& fields);

    int HpUpgradePlayer() const { return _hpUpgradePlayer; }
    void SetHpUpgradePlayer(int value) { _hpUpgradePlayer = value; }
    int HpUpgradeEnemy() const { return _hpUpgradeEnemy; }
    void SetHpUpgradeEnemy(int value) { _hpUpgradeEnemy = value; }
    int StockHpPlayer() const { return _stockHpPlayer; }
    int StockhpEnemy() const { return _stockhpEnemy; }

    float DurationPalm() const { return _durationPalm; }
    void SetDurationPalm(float value) { _durationPalm = value; }
    float DurationPalmEnemy() const { return _durationPalmEnemy; }
    void SetDurationPalmEnemy(float value) { _durationPalmEnemy = value; }
    float DurationPalmX() const { return _durationPalmX; }
    void SetDurationPalmX(float value) { _durationPalmX = value; }
    float DurationPalmEnemyX() const { return _durationPalmEnemyX; }
    void SetDurationPalmEnemyX(float value) { _durationPalmEnemyX = value; }

    float DurationFinishPlayerX() const { return _durationFinishPlayerX; }
    void SetDurationFinishPlayerX(float value) { _durationFinishPlayerX = value; }
    float DurationFinishEnemyX() const { return _durationFinishEnemyX; }
    void SetDurationFinishEnemyX(float value) { _durationFinishEnemyX = value; }
    float DurationFinishPlayer() const { return _durationFinishPlayer; }
    void SetDurationFinishPlayer(float value) { _durationFinishPlayer = value; }
    float DurationFinishEnemy() const { return _durationFinishEnemy; }
    void SetDurationFinishEnemy(float value) { _durationFinishEnemy = value; }

    engine::Vec2 PercentUpEnemy() const { return _percentUpEnemy; }
    void SetPercentUpEnemy(engine::Vec2 value) { _percentUpEnemy = value; }

private:
    // Hit points: a stock, and more for each level of push force.
    int _hpUpgradePlayer = 50;
    int _hpUpgradeEnemy = 50;
    int _stockHpPlayer = 70;
    int _stockhpEnemy = 70;

    // Palm fights: seconds from a blow to its palm strike. X marks an impact blow.
    float _durationPalm = 1.2f;
    float _durationPalmEnemy = 0;
    float _durationPalmX = 1.5f;
    float _durationPalmEnemyX = 1.5f;

    // Palm fights: seconds from the last blow to the winner's celebration.
    float _durationFinishPlayerX = 1.2f;
    float _durationFinishEnemyX = 1.2f;
    float _durationFinishPlayer = 1.2f;
    float _durationFinishEnemy = 1.2f;

    engine::Vec2 _percentUpEnemy{0.1f, 0.2f};  ///< The range of the opponent's extra share of hit points.
};

}  // namespace Shimrea
