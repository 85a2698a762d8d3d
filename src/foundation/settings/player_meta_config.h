#pragma once

#include "engine/engine.h"

namespace Shimrea {

/// How the avatar gets about the gym, and how long her first hints last.
class PlayerMetaConfig : public engine::Asset {
public:
    static void Describe(engine::Fields<PlayerMetaConfig>& fields);

    float SpeedPlayer() const { return _speedPlayer; }
    void SetSpeedPlayer(float value) { _speedPlayer = value; }
    float SpeedTurn() const { return _speedTurn; }
    void SetSpeedTurn(float value) { _speedTurn = value; }
    float WalkMagnitude() const { return _walkMagnitude; }
    void SetWalkMagnitude(float value) { _walkMagnitude = value; }
    float WalkDontMagnitude() const { return _walkDontMagnitude; }
    void SetWalkDontMagnitude(float value) { _walkDontMagnitude = value; }
    float DurationFirstTutorial() const { return _durationFirstTutorial; }
    void SetDurationFirstTutorial(float value) { _durationFirstTutorial = value; }
    float DurationMoveTutorial() const { return _durationMoveTutorial; }
    void SetDurationMoveTutorial(float value) { _durationMoveTutorial = value; }
    float DurationAdministration() const { return _durationAdministration; }
    void SetDurationAdministration(float value) { _durationAdministration = value; }
    float BottleWithMyself() const { return _bottleWithMyself; }
    void SetBottleWithMyself(float value) { _bottleWithMyself = value; }

private:
    float _speedPlayer = 5;
    float _speedTurn = 0;
    float _walkMagnitude = 0.3f;      ///< How far the joystick must be pushed before she walks.
    float _walkDontMagnitude = 0.1f;  ///< Unused.
    float _durationFirstTutorial = 0.8f;
    float _durationMoveTutorial = 3;
    float _durationAdministration = 3;  ///< Seconds spent at the reception desk.
    float _bottleWithMyself = 4;        ///< Bottles carried before upgrades.
};

}  // namespace Shimrea
