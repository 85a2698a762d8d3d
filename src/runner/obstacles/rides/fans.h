#pragma once

#include "foundation/audio/vibration_config.h"
#include "runner/obstacles/girl_zone.h"

class FanFx;

/// Pushes the girl sideways for as long as she is in front of any fan, and then removes itself from her.
class WindImpact final : public engine::Component {
public:
    /// She has come before one more fan, whose direction replaces the last.
    void Init(PlayerHandler& player, engine::Vec3 direction);
    void OnStopFan();

private:
    void PhysicsStep() override;

    engine::Ref<PlayerHandler> _playerHandler;
    engine::Ref<FanFx> _fanFX;
    engine::Vec3 _directionFan;
    int _countFan = 0;
};

/// A fan beside the track. It blows only the first time that she comes.
class FanObstacle final : public GirlZone {
public:
    static void Describe(engine::Fields<FanObstacle>& fields);

private:
    void GirlEntered(PlayerHandler& player) override;
    void GirlLeft(PlayerHandler& player) override;

    engine::Vec3 _directoinFan;
    bool _isActive = false;
};

/// A fan in the floor. By her size it leaves on the jump that bowls her over, the one that lifts her, or neither.
class FanDownObstacle final : public GirlZone {
public:
    static void Describe(engine::Fields<FanDownObstacle>& fields);

private:
    void GirlEntered(PlayerHandler& player) override;

    engine::Ref<engine::Object> _jumpHit;
    engine::Ref<engine::Object> _jumpTrampoline;
    int _weighMintHit = 0;                     ///< Below this she is bowled over.
    int _weightRun = 0;                        ///< Above this she runs straight across.
    engine::Ref<VibrationConfig> _vibrateFan;  ///< Optional.
};
