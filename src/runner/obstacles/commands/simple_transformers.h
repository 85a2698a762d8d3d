#pragma once

#include "runner/obstacles/commands/game_commands.h"

namespace engine {
class CharacterCapsule;
class Rigidbody;
}  // namespace engine

/// `PingPongBack` moves like `PingPong`, and sends a command at every turn.
NAMED_ENUM(LoopType, Once, PingPong, PingPongBack, Repeat);

/// Takes along a character without a rigid body who stands in its trigger. The physics itself carries bodies.
class Platform final : public engine::Component {
public:
    static void Describe(engine::Fields<Platform>& fields);

    /// A move of a unit or more is a jump of the platform, which leaves the character behind.
    void MoveCharacterController(engine::Vec3 delta);

    void TriggerStayed(engine::Collider& other) override;
    void TriggerExited(engine::Collider& other) override;

    engine::LayerMask layers;

private:
    static constexpr float k_SqrMaxCharacterMovement = 1;

    engine::Ref<engine::CharacterCapsule> m_CharacterController;
};

/// A handler that, once commanded, runs a progress along a loop in the physics step.
class SimpleTransformer : public GameCommandHandler {
public:
    static void Describe(engine::Fields<SimpleTransformer>& fields);

    void PerformInteraction() override;
    void TestPlayAudio() const;
    /// Poses its object for a progress from 0 to 1.
    virtual void PerformTransform(float progress) = 0;

    LoopType loopType = LoopType::Once;
    float duration = 1;            ///< Seconds for the progress to get from 0 to 1.
    engine::Curve accelCurve;      ///< The share of the movement, by progress.
    engine::Curve accelCurveBack;  ///< Unused.
    bool activate = false;         ///< The loop runs.

    // All optional.
    engine::Ref<SendGameCommand> OnStartCommand;
    engine::Ref<SendGameCommand> OnStopCommand;  ///< Sent at the end of a `Once` run.
    engine::Ref<SendGameCommand> OnLoopChanged;
    engine::Ref<engine::SoundSource> onStartAudio;
    engine::Ref<engine::SoundSource> onEndAudio;  ///< Unused.

protected:
    float ShareAt(float progress) const { return engine::Clamp01(accelCurve.Evaluate(progress)); }

    engine::Ref<Platform> m_Platform;

private:
    void Created() override;
    void PhysicsStep() override;
    float Position() const;
    void EndRun();
    void AnnounceTurn();

    float time = 0;  ///< The progress before the loop folds it. Authored, it staggers neighbours.
    float direction = 1;
    float timePingPong = 0;  ///< The whole progress at the last turn.
};

/// Turns its own object.
class SimpleRotator final : public SimpleTransformer {
public:
    static void Describe(engine::Fields<SimpleRotator>& fields);
    void PerformTransform(float progress) override;

    engine::Vec3 axis = engine::FORWARD;
    float start = 0;
    float end = 90;
};

/// Stretches an object along its x.
class SimpleScaler final : public SimpleTransformer {
public:
    static void Describe(engine::Fields<SimpleScaler>& fields);
    void PerformTransform(float progress) override;

    engine::Ref<engine::Object> transform;
    float start = 0;
    float end = 1;
};

/// Moves a body between two points of its own object's space.
class SimpleTranslator final : public SimpleTransformer {
public:
    static void Describe(engine::Fields<SimpleTranslator>& fields);
    void PerformTransform(float progress) override;

    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Vec3 start = engine::BACK;
    engine::Vec3 end = engine::FORWARD;
};
