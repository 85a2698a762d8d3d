/*
 * Lists the tuning values of the run for the engine and holds the four getters whose result
 * depends on a saved switch. `Describe` pairs each field with a name string, and those getters
 * choose between a normal and an easier field at the moment of the call. One switch governs the
 * three beam getters, another the jump assist. No choice is kept in the object, so the switch is
 * asked again on each call.
 */
#include "foundation/settings/player_settings.h"

#include "foundation/saves/saves.h"

using namespace engine;

namespace Shimrea {

// Each private field of the class has its entry here, so a new field needs a line of its own to be
// listed.
void PlayerSettings::Describe(Fields<PlayerSettings>& fields) {
    fields.Add("_minXP", &PlayerSettings::_minXP);
    fields.Add("_maxXP", &PlayerSettings::_maxXP);
    fields.Add("_speedForward", &PlayerSettings::_speedForward);
    fields.Add("_speedForwardFinish", &PlayerSettings::_speedForwardFinish);
    fields.Add("_speedForwardDown", &PlayerSettings::_speedForwardDown);
    fields.Add("_speedForwardTreadmillDown", &PlayerSettings::_speedForwardTreadmillDown);
    fields.Add("_speedForwardBeamsRotate", &PlayerSettings::_speedForwardBeamsRotate);
    fields.Add("_speedForwardSlide", &PlayerSettings::_speedForwardSlide);
    fields.Add("_speedForwardFan", &PlayerSettings::_speedForwardFan);
    fields.Add("_speedForwardFall", &PlayerSettings::_speedForwardFall);
    fields.Add("_speedForwardBeam", &PlayerSettings::_speedForwardBeam);
    fields.Add("_multiplayForward", &PlayerSettings::_multiplayForward);
    fields.Add("_speedSide", &PlayerSettings::_speedSide);
    fields.Add("_speedSideSlide", &PlayerSettings::_speedSideSlide);
    fields.Add("_speedSideJump", &PlayerSettings::_speedSideJump);
    fields.Add("_speedSideSneek", &PlayerSettings::_speedSideSneek);
    fields.Add("_speedSideFall", &PlayerSettings::_speedSideFall);
    fields.Add("_speedSideBeam", &PlayerSettings::_speedSideBeam);
    fields.Add("_maxSpeedSide", &PlayerSettings::_maxSpeedSide);
    fields.Add("_rotateBeamsSpeed", &PlayerSettings::_rotateBeamsSpeed);
    fields.Add("_deadZoneSwipe", &PlayerSettings::_deadZoneSwipe);
    fields.Add("_deadZoneSwipeSpeed", &PlayerSettings::_deadZoneSwipeSpeed);
    fields.Add("_swipeDeltaOffset", &PlayerSettings::_swipeDeltaOffset);
    fields.Add("_angleBeam", &PlayerSettings::_angleBeam);
    fields.Add("_angleBeamEasy", &PlayerSettings::_angleBeamEasy);
    // This curve has no easier twin, so `InputSensitivityBeam` does not depend on the pole switch.
    fields.Add("_inputSensitivityBeam", &PlayerSettings::_inputSensitivityBeam);
    fields.Add("_speedAngleSideBeam", &PlayerSettings::_speedAngleSideBeam);
    fields.Add("_speedAngleSideBeamEasy", &PlayerSettings::_speedAngleSideBeamEasy);
    fields.Add("_sidePullBeam", &PlayerSettings::_sidePullBeam);
    fields.Add("_sidePullBeamEasy", &PlayerSettings::_sidePullBeamEasy);
    fields.Add("_damageWell", &PlayerSettings::_damageWell);
    fields.Add("_damagePerSecRun", &PlayerSettings::_damagePerSecRun);
    fields.Add("_damagePunchGirl", &PlayerSettings::_damagePunchGirl);
    fields.Add("_damageJumpTrampoline", &PlayerSettings::_damageJumpTrampoline);
    fields.Add("_damagePunchWell", &PlayerSettings::_damagePunchWell);
    fields.Add("_damageSlide", &PlayerSettings::_damageSlide);
    fields.Add("_durationDeath", &PlayerSettings::_durationDeath);
    fields.Add("_durationTimeScale", &PlayerSettings::_durationTimeScale);
    fields.Add("_durationStandUp", &PlayerSettings::_durationStandUp);
    fields.Add("_durationPunchTime", &PlayerSettings::_durationPunchTime);
    fields.Add("_durationDamageSlide", &PlayerSettings::_durationDamageSlide);
    fields.Add("_speedRotateSlide", &PlayerSettings::_speedRotateSlide);
    fields.Add("_animationSlow", &PlayerSettings::_animationSlow);
    // Starts out empty, unlike the numbers with defaults, so code that indexes the list has to
    // check its size first.
    fields.Add("_arraySpeedAnim", &PlayerSettings::_arraySpeedAnim);
    fields.Add("_tapUpSpeed", &PlayerSettings::_tapUpSpeed);
    fields.Add("_speedDeflationFan", &PlayerSettings::_speedDeflationFan);
    fields.Add("_speedForcePunch", &PlayerSettings::_speedForcePunch);
    fields.Add("_clampX", &PlayerSettings::_clampX);
    fields.Add("_raycastLenght", &PlayerSettings::_raycastLenght);
    fields.Add("_screenWidth", &PlayerSettings::_screenWidth);
    fields.Add("_treadmillTime", &PlayerSettings::_treadmillTime);
    fields.Add("_praiseBurger", &PlayerSettings::_praiseBurger);
    fields.Add("_jumpAssist", &PlayerSettings::_jumpAssist);
    fields.Add("_jumpAssistEasier", &PlayerSettings::_jumpAssistEasier);
    fields.Add("_vibrationConfigWellDestoyed", &PlayerSettings::_vibrationConfigWellDestoyed);
    fields.Add("_vibrationConfigTrampoline", &PlayerSettings::_vibrationConfigTrampoline);
    fields.Add("_vibrationConfigCheeseDeath", &PlayerSettings::_vibrationConfigCheeseDeath);
    fields.Add("_vibrationConfigRun", &PlayerSettings::_vibrationConfigRun);
    fields.Add("_vibrationFanRun", &PlayerSettings::_vibrationFanRun);
}

// With the defaults the result goes from 50 to 55 when the switch is on. Changing `_angleBeam`
// alone has no effect during that time.
float PlayerSettings::AngleBeam() const {
    return Saves::EasierPole.Value() ? _angleBeamEasy : _angleBeam;
}

// Reads the same switch as `AngleBeam`, so the pair moves together: by default from 50 and 8 to 55
// and 1.
float PlayerSettings::SpeedAngleSideBeam() const {
    return Saves::EasierPole.Value() ? _speedAngleSideBeamEasy : _speedAngleSideBeam;
}

// The parentheses make the switch choose a curve first and then evaluate it at the given lean.
// Without them `Evaluate` would apply to the normal curve only. Both choices are members of the
// same type, so no curve is copied.
float PlayerSettings::SidePullBeam(float angle) const {
    return (Saves::EasierPole.Value() ? _sidePullBeamEasy : _sidePullBeam).Evaluate(angle);
}

// Follows the trampoline switch, independently of the pole one. Both fields default to 0, so the
// result is 0 either way until they are given values.
float PlayerSettings::JumpAssist() const {
    return Saves::EasierTrampoline.Value() ? _jumpAssistEasier : _jumpAssist;
}

}  // namespace Shimrea
