#pragma once

#include "foundation/audio/vibration_config.h"
#include "foundation/settings/obstacle_girls_settings.h"
#include "runner/obstacles/girl_zone.h"

class SendGameCommand;
class SimpleAnimation;
class SimpleTransformer;
class SurfaceSlider;

namespace engine {
class Rigidbody;
}

/// A boxer who side-steps across the track. Once woken she runs to meet the runner, and floors her at every touch.
/// The side-stepping is a `SimpleTransformer` above her, which she starts and stops through the sender beside it.
class GirlPunchObstacle : public engine::Component, public IEnemy {
public:
    /// Seconds from a punch until she side-steps again.
    static constexpr float DURATION_ANIM = 1.5f;

    static void Describe(engine::Fields<GirlPunchObstacle>& fields);

    void ActivateGirl();
    void SetPlayer(engine::Ref<PlayerHandler> player) { _playerHandler = std::move(player); }
    std::optional<EnemyFightByPlayer> Impact(PlayerHandler& playerHandler) override;

private:
    void BeforeFirstFrame() override;
    void Enabled() override;
    void PhysicsStep() override;

    void Turn();
    void TurnTowards(engine::Vec3 direction, float speed);
    void MovePositionEnd();
    void PauseSideSteps();
    void Play(AnimationState animation) const;

    float _speedForward = 12;
    engine::Ref<Shimrea::ObstacleGirlsSettings> _obstacleGirlsSettings;
    engine::Ref<engine::Object> _endPosition;
    engine::Ref<VibrationConfig> _vibrationConfigPunch;  ///< Optional.

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<SurfaceSlider> _surfaceSlider;
    engine::Ref<SendGameCommand> _sendGameCommand;
    engine::Ref<SimpleTransformer> _simpleTransformer;
    engine::Ref<SimpleAnimation> _simpleAnimation;  ///< Optional.
    engine::Ref<PlayerHandler> _playerHandler;      ///< Whom she turns to after a punch.
    bool _isIdle = false;
    bool _isNotRun = true;
};

/// Wakes a boxer when the runner comes near.
class ActivetedObstacle : public GirlZone {
public:
    static void Describe(engine::Fields<ActivetedObstacle>& fields) {
        fields.Add("_girlPunchObstacle", &ActivetedObstacle::_girlPunchObstacle);
    }

private:
    void GirlEntered(PlayerHandler&) override { _girlPunchObstacle->ActivateGirl(); }

    engine::Ref<GirlPunchObstacle> _girlPunchObstacle;
};
