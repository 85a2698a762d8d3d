#pragma once

#include "runner/obstacles/girl_zone.h"

/// A stretch that she crosses at other speeds and with another gait: a sneak passage or a treadmill.
class SneakObstacle final : public engine::Component, public ISneak {
public:
    static void Describe(engine::Fields<SneakObstacle>& fields);

    void Sneak(const SneakFunc& skeakFunc) override;

private:
    InfoSneak _infoSneak;
    float _sneakSpeedForward = 8;
    float _sneakSpeedSide = 5;
};

/// A wall along the track, which keeps her on the side of it where she came in.
class VerticalWallObstacle final : public GirlZone {
public:
    static void Describe(engine::Fields<VerticalWallObstacle>& fields);

private:
    void GirlEntered(PlayerHandler& player) override;
    void GirlLeft(PlayerHandler& player) override { player.OnClampVerticalWell(false, {}); }

    engine::Vec2 _clampPlayer{0.92f};  ///< Its y is the x of the wall.
    // The two lanes, as (left, right).
    engine::Vec2 _clampCenterPlayer{-0.35f, 0.66f};
    engine::Vec2 _clampAnother{1.98f, 3.6f};
};
