#pragma once

#include "foundation/audio/vibration_config.h"
#include "player/contact/obstacle_contract.h"

class JumpCurveLogic;

namespace engine {
class Particles;
class Puppet;
class Rigidbody;
}  // namespace engine

/// A girl who bars the end of the track. The runner's one bump sends her flying down the finish floor, the further
/// the bigger the runner is, until she comes down as a ragdoll or meets a wall.
class FinishEnemy : public engine::Component, public IEnemy {
public:
    /// By how much the push may lift the blow above the runner's greatest size.
    static constexpr int LENGHT_UP_MAX = 400;

    static void Describe(engine::Fields<FinishEnemy>& fields);
    /// The bounds of the random push at a push-force level. Levels beyond the list have its last entry.
    static engine::Vec2 PushRange(const std::vector<engine::Vec2>& ranges, int pushForceLevel);
    /// What the flight's curves are read at.
    static float Blow(float size, float push, int minSize, int maxSize);

    /// Never a fight: she takes the bump.
    std::optional<EnemyFightByPlayer> Impact(PlayerHandler& playerHandler) override;
    void TriggerEntered(engine::Collider& other) override;

    bool IsFlying() const { return _isPunch && !_isComplete && IsActiveAndEnabled(); }
    const engine::Ref<engine::Rigidbody>& HipsPuppetRigidbody() const { return _hipsPuppetRigidbody; }
    void SetHipsPuppetRigidbody(engine::Ref<engine::Rigidbody> body) { _hipsPuppetRigidbody = std::move(body); }

protected:
    enum class Landing { Floor, Wall };

    void BeforeFirstFrame() override;
    virtual void Punched() {}
    virtual const char* FlightTrigger() const = 0;
    /// Once, when the flight ends.
    virtual void Landed(Landing landing) = 0;

    engine::Ref<engine::Object> _lookAtTransform;  ///< What the flight camera follows.
    engine::Ref<JumpCurveLogic> _girlJump;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Puppet> _puppet;
    engine::Ref<engine::Object> _hipsPlayerTransform;  ///< The bone.
    engine::Ref<engine::Rigidbody> _hipsPuppetRigidbody;

private:
    void Update() override;
    void Launch(float size, float push);
    void BackOutOf(const engine::Collider& wall);
    void JumpComplete();
    void JumpCompleteWell() { EndFlight(Landing::Wall); }
    void EndFlight(Landing landing);

    // The flight, by the strength of the blow.
    engine::Curve _animatorCurve;  ///< Its length.
    engine::Curve _animatorDurationCurve;
    engine::Curve _animatorHeightCurve;

    engine::Ref<engine::Object> _flightCamera;
    engine::Ref<engine::Particles> _particleSystemPunch;  ///< Optional, like the two haptics.
    engine::Ref<VibrationConfig> vibrationConfigComplete;
    engine::Ref<VibrationConfig> vibrationConfigPunch;

    bool _isPunch = false;
    bool _isComplete = false;
};
