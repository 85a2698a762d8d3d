/*
 * Lists the curves and the vibration that shape a fan's push and lift under the names by which the
 * engine's field list knows them.
 */
#include "player/movement/fan_fx.h"

void FanFx::Describe(engine::Fields<FanFx>& fields) {
    fields.Add("_xSpeedAnimation", &FanFx::XSpeedAnimation)
        .Add("_xSpeedPositionAnimation", &FanFx::XSpeedPositionAnimation)
        .Add("_zSpeedAnimation", &FanFx::ZSpeedAnimation)
        .Add("_vibrationConfigFan", &FanFx::VibrationConfigFan)
        .Add("_heightAnimation", &FanFx::HeightAnimation)
        .Add("_directionFanAnimation", &FanFx::DirectionFanAnimation);
}
