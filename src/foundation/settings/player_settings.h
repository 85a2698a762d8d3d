#pragma once

#include <utility>

#include "engine/engine.h"
#include "foundation/audio/vibration_config.h"

namespace Shimrea {

/// How the girl runs, steers, balances and gets hurt.
class PlayerSettings : public engine::Asset {
public:
    static void Describe(engine::Fields<PlayerSettings>& fields);

    // These give the easier value while its remote switch is on.
    float AngleBeam() const;
    float SpeedAngleSideBeam() const;
    float SidePullBeam(float angle) const;
    float JumpAssist() const;

    float InputSensitivityBeam(float angle) const { return _inputSensitivityBeam.Evaluate(angle); }

    int MinXp() const { return _minXP; }
    int MaxXP() const { return _maxXP; }

    float SpeedForward() const { return _speedForward; }
    void SetSpeedForward(float value) { _speedForward = value; }
    float SpeedForwardFinish() const { return _speedForwardFinish; }
    void SetSpeedForwardFinish(float value) { _speedForwardFinish = value; }
    float SpeedForwardDown() const { return _speedForwardDown; }
    void SetSpeedForwardDown(float value) { _speedForwardDown = value; }
    float SpeedForwardTreadmillDown() const { return _speedForwardTreadmillDown; }
    void SetSpeedForwardTreadmillDown(float value) { _speedForwardTreadmillDown = value; }
    float SpeedForwardBeamsRotate() const { return _speedForwardBeamsRotate; }
    void SetSpeedForwardBeamsRotate(float value) { _speedForwardBeamsRotate = value; }
    float SpeedForwardSlide() const { return _speedForwardSlide; }
    void SetSpeedForwardSlide(float value) { _speedForwardSlide = value; }
    float SpeedForwardFan() const { return _speedForwardFan; }
    void SetSpeedForwardFan(float value) { _speedForwardFan = value; }
    float SpeedForwardFall() const { return _speedForwardFall; }
    float SpeedForwardBeam() const { return _speedForwardBeam; }
    void SetSpeedForwardBeam(float value) { _speedForwardBeam = value; }
    float MultiplayForward() const { return _multiplayForward; }
    void SetMultiplayForward(float value) { _multiplayForward = value; }

    float SpeedSide() const { return _speedSide; }
    void SetSpeedSide(float value) { _speedSide = value; }
    float SpeedSideSlide() const { return _speedSideSlide; }
    void SetSpeedSideSlide(float value) { _speedSideSlide = value; }
    float SpeedSideJump() const { return _speedSideJump; }
    void SetSpeedSideJump(float value) { _speedSideJump = value; }
    float SpeedSideSneek() const { return _speedSideSneek; }
    void SetSpeedSideSneek(float value) { _speedSideSneek = value; }
    float SpeedSideFall() const { return _speedSideFall; }
    float SpeedSideBeam() const { return _speedSideBeam; }
    void SetSpeedSideBeam(float value) { _speedSideBeam = value; }
    float MaxSpeedSide() const { return _maxSpeedSide; }
    void SetMaxSpeedSide(float value) { _maxSpeedSide = value; }
    float RotateBeamsSpeed() const { return _rotateBeamsSpeed; }
    void SetRotateBeamsSpeed(float value) { _rotateBeamsSpeed = value; }
    float DeadZoneSwipe() const { return _deadZoneSwipe; }
    void SetDeadZoneSwipe(float value) { _deadZoneSwipe = value; }
    float DeadZoneSwipeSpeed() const { return _deadZoneSwipeSpeed; }
    void SetDeadZoneSwipeSpeed(float value) { _deadZoneSwipeSpeed = value; }
    float SwipeDeltaOffset() const { return _swipeDeltaOffset; }
    void SetSwipeDeltaOffset(float value) { _swipeDeltaOffset = value; }

    int DamageWell() const { return _damageWell; }
    void SetDamageWell(int value) { _damageWell = value; }
    int DamagePerSecRun() const { return _damagePerSecRun; }
    void SetDamagePerSecRun(int value) { _damagePerSecRun = value; }
    int DamagePunchGirl() const { return _damagePunchGirl; }
    void SetDamagePunchGirl(int value) { _damagePunchGirl = value; }
    int DamageJumpTrampoline() const { return _damageJumpTrampoline; }
    void SetDamageJumpTrampoline(int value) { _damageJumpTrampoline = value; }
    int DamagePunchWell() const { return _damagePunchWell; }
    void SetDamagePunchWell(int value) { _damagePunchWell = value; }
    int DamageSlide() const { return _damageSlide; }
    void SetDamageSlide(int value) { _damageSlide = value; }

    float DurationDeath() const { return _durationDeath; }
    float DurationTimeScale() const { return _durationTimeScale; }
    void SetDurationTimeScale(float value) { _durationTimeScale = value; }
    float DurationStandUp() const { return _durationStandUp; }
    void SetDurationStandUp(float value) { _durationStandUp = value; }
    float DurationPunchTime() const { return _durationPunchTime; }
    void SetDurationPunchTime(float value) { _durationPunchTime = value; }
    float DurationDamageSlide() const { return _durationDamageSlide; }
    void SetDurationDamageSlide(float value) { _durationDamageSlide = value; }

    float SpeedRotateSlide() const { return _speedRotateSlide; }
    void SetSpeedRotateSlide(float value) { _speedRotateSlide = value; }
    float AnimationSlow() const { return _animationSlow; }
    void SetAnimationSlow(float value) { _animationSlow = value; }
    const std::vector<float>& ArraySpeedAnim() const { return _arraySpeedAnim; }
    void SetArraySpeedAnim(std::vector<float> value) { _arraySpeedAnim = std::move(value); }
    float TapUpSpeed() const { return _tapUpSpeed; }
    void SetTapUpSpeed(float value) { _tapUpSpeed = value; }
    float SpeedDeflationFan() const { return _speedDeflationFan; }
    void SetSpeedDeflationFan(float value) { _speedDeflationFan = value; }
    float SpeedForcePunch() const { return _speedForcePunch; }
    void SetSpeedForcePunch(float value) { _speedForcePunch = value; }
    float ClampX() const { return _clampX; }
    float RaycastLenght() const { return _raycastLenght; }
    float ScreenWidth() const { return _screenWidth; }
    void SetScreenWidth(float value) { _screenWidth = value; }
    float TreadmillTime() const { return _treadmillTime; }
    void SetTreadmillTime(float value) { _treadmillTime = value; }
    int PraiseBurger() const { return _praiseBurger; }
    void SetPraiseBurger(int value) { _praiseBurger = value; }

    engine::Ref<VibrationConfig> VibrationConfigWellDestoyed() const { return _vibrationConfigWellDestoyed; }
    void SetVibrationConfigWellDestoyed(engine::Ref<VibrationConfig> value) {
        _vibrationConfigWellDestoyed = std::move(value);
    }
    engine::Ref<VibrationConfig> VibrationConfigTrampoline() const { return _vibrationConfigTrampoline; }
    void SetVibrationConfigTrampoline(engine::Ref<VibrationConfig> value) {
        _vibrationConfigTrampoline = std::move(value);
    }
    engine::Ref<VibrationConfig> VibrationConfigCheeseDeath() const { return _vibrationConfigCheeseDeath; }
    void SetVibrationConfigCheeseDeath(engine::Ref<VibrationConfig> value) {
        _vibrationConfigCheeseDeath = std::move(value);
    }
    engine::Ref<VibrationConfig> VibrationConfigRun() const { return _vibrationConfigRun; }
    void SetVibrationConfigRun(engine::Ref<VibrationConfig> value) { _vibrationConfigRun = std::move(value); }
    engine::Ref<VibrationConfig> VibrationFanRun() const { return _vibrationFanRun; }
    void SetVibrationFanRun(engine::Ref<VibrationConfig> value) { _vibrationFanRun = std::move(value); }

private:
    // Health, which is also her size.
    int _minXP = -2;
    int _maxXP = 10;

    // Forward speeds, in units a second.
    float _speedForward = 5;
    float _speedForwardFinish = 16;
    /// The downward lean of her heading, which keeps her on slopes.
    float _speedForwardDown = -0.1f;
    float _speedForwardTreadmillDown = -1.3f;  ///< The same on a treadmill.
    float _speedForwardBeamsRotate = 6;
    float _speedForwardSlide = 16;
    float _speedForwardFan = 16;  ///< Unused.
    float _speedForwardFall = 5;
    float _speedForwardBeam = 5;
    /// Scales the forward speed of every movement strategy.
    float _multiplayForward = 1.5f;

    // Steering.
    float _speedSide = 5;
    float _speedSideSlide = 2;
    float _speedSideJump = 3;
    float _speedSideSneek = 0.05f;  ///< Unused.
    float _speedSideFall = 5;       ///< Unused.
    float _speedSideBeam = 5;
    float _maxSpeedSide = 270;    ///< The most drag, in pixels, that one physics step can take.
    float _rotateBeamsSpeed = 4;  ///< How fast she turns on rotating beams.
    /// Pixels a second: a sideways finger faster than this between its reports, by their times, makes a swipe.
    float _deadZoneSwipeSpeed = 3000;
    float _deadZoneSwipe = 50;    ///< Unused: a swipe is told by the finger's speed alone.
    float _swipeDeltaOffset = 1;  ///< Applies on rotating beams.

    // Balancing on a beam. The curves run over her lean in degrees.
    float _angleBeam = 50;
    float _angleBeamEasy = 55;
    engine::Curve _inputSensitivityBeam;
    float _speedAngleSideBeam = 8;
    float _speedAngleSideBeamEasy = 1;
    engine::Curve _sidePullBeam;
    engine::Curve _sidePullBeamEasy;

    // Health lost.
    int _damageWell = 1;       ///< By punching through a wall.
    int _damagePerSecRun = 1;  ///< Every `_treadmillTime` in a sneak zone.
    /// By hitting a girl, and by any knock-down but a wall's.
    int _damagePunchGirl = 1;
    int _damageJumpTrampoline = 1;  ///< Unused.
    int _damagePunchWell = 9;       ///< By being knocked down by a wall.
    int _damageSlide = 1;           ///< Every `_durationDamageSlide` of a slide.

    // Durations, in seconds.
    float _durationDeath = 3;
    float _durationTimeScale = 0.5f;  ///< Unused.
    float _durationStandUp = 1;
    float _durationPunchTime = 0.5f;  ///< How long a blow pushes her back.
    float _durationDamageSlide = 1;

    // Everything else about how she moves.
    float _speedRotateSlide = 8;  ///< How fast she turns into a slide.
    float _animationSlow = 0.1f;  ///< Unused.
    /// The animator's speed for each running animation.
    std::vector<float> _arraySpeedAnim;
    float _tapUpSpeed = 0.1f;      ///< Unused.
    float _speedDeflationFan = 5;  ///< Unused.
    float _speedForcePunch = 12;   ///< How hard a blow pushes her back.
    float _clampX = 1.8f;          ///< How far from the middle of the track she can go.
    float _raycastLenght = 1.5f;   ///< Unused.
    /// Turns dragged pixels into sideways movement.
    float _screenWidth = 0.01f;
    /// Seconds between two losses of health in a sneak zone.
    float _treadmillTime = 1.5f;
    int _praiseBurger = 6;  ///< Gains in a row that earn a word of praise.
    float _jumpAssist = 0;
    float _jumpAssistEasier = 0;

    // Haptics.
    engine::Ref<VibrationConfig> _vibrationConfigWellDestoyed;
    engine::Ref<VibrationConfig> _vibrationConfigTrampoline;
    /// After landing in a hole.
    engine::Ref<VibrationConfig> _vibrationConfigCheeseDeath;
    /// While a sneak zone keeps her running.
    engine::Ref<VibrationConfig> _vibrationConfigRun;
    engine::Ref<VibrationConfig> _vibrationFanRun;  ///< Unused.
};

}  // namespace Shimrea
