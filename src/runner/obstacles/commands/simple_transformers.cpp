/*
 * Moves, turns or stretches level objects over time once a command has arrived. The command only
 * raises `activate`; from then on each physics step advances `time`, folds it into a progress from
 * 0 to 1 and hands that to the subclass's `PerformTransform`. The subclass blends between its
 * `start` and `end` by the share that the curve gives. A translator also passes its displacement
 * to a `Platform` among its children, which takes a standing character along.
 */
#include "runner/obstacles/commands/simple_transformers.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

using namespace engine;

void Platform::Describe(Fields<Platform>& fields) {
    fields.Add("layers", &Platform::layers);
}

void Platform::MoveCharacterController(Vec3 delta) {
    if (m_CharacterController && SquaredLength(delta) < k_SqrMaxCharacterMovement) m_CharacterController->Move(delta);
}

void Platform::TriggerStayed(Collider& other) {
    if (!layers.Contains(other.Owner().GetLayer())) return;
    if (const auto character = other.Get<CharacterCapsule>()) m_CharacterController = character;
}

void Platform::TriggerExited(Collider& other) {
    // Only the remembered character is let go. Another collider that leaves does not drop the one
    // still aboard.
    if (other.Get<CharacterCapsule>() == m_CharacterController) m_CharacterController = nullptr;
}

void SimpleTransformer::Describe(Fields<SimpleTransformer>& fields) {
    fields.Base<GameCommandHandler>()
        .Add("loopType", &SimpleTransformer::loopType)
        .Add("duration", &SimpleTransformer::duration)
        .Add("accelCurve", &SimpleTransformer::accelCurve)
        .Add("accelCurveBack", &SimpleTransformer::accelCurveBack)
        .Add("activate", &SimpleTransformer::activate)
        .Add("OnStartCommand", &SimpleTransformer::OnStartCommand)
        .Add("OnStopCommand", &SimpleTransformer::OnStopCommand)
        .Add("OnLoopChanged", &SimpleTransformer::OnLoopChanged)
        .Add("onStartAudio", &SimpleTransformer::onStartAudio)
        .Add("onEndAudio", &SimpleTransformer::onEndAudio)
        .Add("time", &SimpleTransformer::time)
        .Add("direction", &SimpleTransformer::direction);
}

void SimpleTransformer::Created() {
    // Without this call the transformer would not be registered, and no command would reach it.
    GameCommandHandler::Created();
    m_Platform = GetInChildren<Platform>();
}

// A command during a run sends the start command and plays the sound again, but does not rewind
// `time`.
void SimpleTransformer::PerformInteraction() {
    activate = true;
    if (OnStartCommand) OnStartCommand->Send();
    TestPlayAudio();
}

void SimpleTransformer::TestPlayAudio() const {
    if (onStartAudio) onStartAudio->Play();
}

void SimpleTransformer::PhysicsStep() {
    if (!activate) return;
    // With a duration of 2, a step of 0.02 seconds adds 0.01. A duration of zero or less covers
    // the whole way in one step.
    time += direction * (duration > 0 ? Time::STEP / duration : 1);
    // This step still goes on to the pose below after the run has ended. `Position` clamps an
    // overshoot such as 1.01 to 1, so the object stops exactly at its end.
    if (loopType == LoopType::Once && time >= 1) EndRun();
    if (loopType == LoopType::PingPongBack && time - timePingPong >= 1) AnnounceTurn();
    PerformTransform(Position());
}

float SimpleTransformer::Position() const {
    if (loopType == LoopType::Once) return Clamp01(time);
    // A time of 1.25 gives 0.25 when repeating, and 0.75 on the way back of a ping-pong.
    return loopType == LoopType::Repeat ? Repeat(time, 1) : PingPong(time, 1);
}

void SimpleTransformer::EndRun() {
    SetEnabled(false);
    if (OnStopCommand) OnStopCommand->Send();
    direction = -direction;
}

void SimpleTransformer::AnnounceTurn() {
    if (OnLoopChanged) OnLoopChanged->Send();
    // Dropping the fraction keeps the turns on whole numbers: one noticed at 1.01 is stored as 1,
    // and the next is due at 2, not at 2.01.
    timePingPong = std::trunc(time);
}

void SimpleRotator::Describe(Fields<SimpleRotator>& fields) {
    fields.Base<SimpleTransformer>()
        .Add("axis", &SimpleRotator::axis)
        .Add("start", &SimpleRotator::start)
        .Add("end", &SimpleRotator::end);
}

void SimpleRotator::PerformTransform(float progress) {
    Owner().SetLocalRotation(AngleAxis(Lerp(start, end, ShareAt(progress)), axis));
}

void SimpleScaler::Describe(Fields<SimpleScaler>& fields) {
    fields.Base<SimpleTransformer>()
        .Add("transform", &SimpleScaler::transform)
        .Add("start", &SimpleScaler::start)
        .Add("end", &SimpleScaler::end);
}

void SimpleScaler::PerformTransform(float progress) {
    // The y and z scales are set to 1, whatever they were before.
    transform->SetLocalScale({Lerp(start, end, ShareAt(progress)), 1, 1});
}

void SimpleTranslator::Describe(Fields<SimpleTranslator>& fields) {
    fields.Base<SimpleTransformer>()
        .Add("rigidbody", &SimpleTranslator::rigidbody)
        .Add("start", &SimpleTranslator::start)
        .Add("end", &SimpleTranslator::end);
}

void SimpleTranslator::PerformTransform(float progress) {
    const Vec3 target = Owner().ToWorld(Lerp(start, end, ShareAt(progress)));
    // Measured before the body is moved. When a `Repeat` loop wraps with the default points and a
    // straight curve, this is nearly 2 long, and the platform leaves its character behind.
    const Vec3 displacement = target - rigidbody->Position();
    rigidbody->MovePosition(target);
    if (m_Platform) m_Platform->MoveCharacterController(displacement);
}
