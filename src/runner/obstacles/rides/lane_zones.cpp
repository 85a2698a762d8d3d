/*
 * Two stretches that change how she moves: one passes speeds and gait to a callback, the other
 * holds her between two x limits while she is inside.
 */
#include "runner/obstacles/rides/lane_zones.h"

using namespace engine;

void SneakObstacle::Describe(Fields<SneakObstacle>& fields) {
    fields.Add("_infoSneak", &SneakObstacle::_infoSneak)
        .Add("_sneakSpeedForward", &SneakObstacle::_sneakSpeedForward)
        .Add("_sneakSpeedSide", &SneakObstacle::_sneakSpeedSide);
}

void SneakObstacle::Sneak(const SneakFunc& skeakFunc) {
    if (skeakFunc) skeakFunc(_sneakSpeedForward, _sneakSpeedSide, _infoSneak);
}

void VerticalWallObstacle::Describe(Fields<VerticalWallObstacle>& fields) {
    fields.Add("_clampPlayer", &VerticalWallObstacle::_clampPlayer)
        .Add("_clampCenterPlayer", &VerticalWallObstacle::_clampCenterPlayer)
        .Add("_clampAnother", &VerticalWallObstacle::_clampAnother);
}

void VerticalWallObstacle::GirlEntered(PlayerHandler& player) {
    // The side is chosen once, on entry. With the wall at 0.92, an x of 1.5 gets _clampAnother,
    // while 0.5, or exactly 0.92, gets _clampCenterPlayer.
    const bool isBeyondWall = player.Owner().Position().x > _clampPlayer.y;
    player.OnClampVerticalWell(true, isBeyondWall ? _clampAnother : _clampCenterPlayer);
}
