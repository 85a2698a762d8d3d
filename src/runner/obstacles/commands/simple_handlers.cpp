/*
 * Two reactions to a command, both run by `GameCommandHandler` once its limits allow. They fire
 * animator triggers named after `AnimationState` values, so the animators need triggers with
 * exactly those names.
 */
#include "runner/obstacles/commands/simple_handlers.h"

#include "engine/animation/animator.h"

using namespace engine;

void SimpleActivation::Describe(Fields<SimpleActivation>& fields) {
    fields.Base<GameCommandHandler>()
        .Add("_animator", &SimpleActivation::_animator)
        .Add("_goActivation", &SimpleActivation::_goActivation)
        .Add("OnStartCommand", &SimpleActivation::OnStartCommand)
        .Add("OnStopCommand", &SimpleActivation::OnStopCommand)
        .Add("OnLoopChanged", &SimpleActivation::OnLoopChanged);
}

void SimpleActivation::PerformInteraction() {
    _animator->SetTrigger(EnumName(AnimationState::Play));
    if (OnStartCommand) OnStartCommand->Send();
    for (const Ref<Object>& object : _goActivation) {
        // Empty slots in the list are skipped.
        if (object) object->SetActive(true);
    }
}

void SimpleAnimation::Describe(Fields<SimpleAnimation>& fields) {
    fields.Base<GameCommandHandler>()
        .Add("_animatorGirl", &SimpleAnimation::_animatorGirl)
        .Add("_isStrafeRight", &SimpleAnimation::_isStrafeRight)
        .Add("_currentLastAnimation", &SimpleAnimation::_currentLastAnimation);
}

void SimpleAnimation::PerformInteraction() {
    // The side is stored before `Reset` flips the flag, so `EnableGirl` can repeat this step
    // later. Starting from false, the commands give left, right, left.
    _currentLastAnimation = _isStrafeRight ? AnimationState::StrafeRight : AnimationState::StrafeLeft;
    EnableGirl();
    Reset();
}

void SimpleAnimation::EnableGirl() {
    // Before the first command there is no step to repeat, and nothing happens.
    if (!_animatorGirl || _currentLastAnimation == AnimationState::None) return;
    _animatorGirl->SetTrigger(EnumName(_currentLastAnimation));
}
