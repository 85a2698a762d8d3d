/*
 * Passes triggers, flags and numbers to the current animator under the names of the enum members.
 * AnimatorChanged supplies that animator, and until then the setters do nothing and the getters
 * return empty or zero. Speed changes run as a coroutine that writes one parameter each frame,
 * with a single handle for all parameters.
 */
#include "player/animation/player_animations.h"

#include "engine/animation/animator.h"

using namespace engine;

namespace {
constexpr float CROSS_FADE_SHARE = 0.25f;
}

void PlayerAnimations::Describe(Fields<PlayerAnimations>& fields) {
    fields.Add("_timeSmooth", &PlayerAnimations::_timeSmooth).Add("_timeUp", &PlayerAnimations::_timeUp);
}

void PlayerAnimations::PlayAnimation(AnimationState state) {
    if (!_animator) return;
    // The reset comes before the set, or playing the same trigger twice would clear the new
    // request. Passing None only takes the old one back.
    if (_laterAnimation != AnimationState::None) _animator->ResetTrigger(EnumName(_laterAnimation));
    if (state != AnimationState::None) _animator->SetTrigger(EnumName(state));
    _laterAnimation = state;
}

void PlayerAnimations::PlayAnimationBool(AnimationState state, bool isActive) {
    if (!_animator) return;
    _animator->SetBool(EnumName(state), isActive);
    _laterAnimation = state;
}

void PlayerAnimations::PlayAnimationCrossFade(AnimationState state) {
    if (_animator) _animator->CrossFade(EnumName(state), CROSS_FADE_SHARE, Random().Value());
}

std::string PlayerAnimations::AnimatorClipName() const {
    return _animator ? _animator->ClipName() : std::string();
}

float PlayerAnimations::GetFloatParametrs(AnimationParametrs parameter) const {
    return _animator ? _animator->GetFloat(EnumName(parameter)) : 0;
}

void PlayerAnimations::ChangeIntValueAnimation(AnimationParametrs parameter, int value) {
    if (_animator) _animator->SetInt(EnumName(parameter), value);
}

void PlayerAnimations::ChangeFloatValueAnimation(AnimationParametrs parameter, float value) {
    if (_animator) _animator->SetFloat(EnumName(parameter), value);
}

void PlayerAnimations::ChangeSpeedAnimation(AnimationParametrs parameter, float speed, bool isUp) {
    ChangeSpeedAnimation(parameter, GetFloatParametrs(parameter), speed, isUp ? _timeUp : _timeSmooth, 0);
}

void PlayerAnimations::ChangeSpeedAnimation(AnimationParametrs parameter, float minSpeed, float speed, float duration,
                                            float currentTime) {
    // The handle is shared, so a ramp of another parameter stops too and stays at the value it had
    // reached.
    _speedCorutine.Stop();
    _speedCorutine = StartRoutine(Ramp(parameter, minSpeed, speed, duration, currentTime));
}

void PlayerAnimations::AnimatorChanged(const PlayerCharacterSkinSettings&, Animator& animator) {
    _animator = animator;
    // The new animator never received the old trigger, so there is nothing to take back from it.
    _laterAnimation = AnimationState::Idle;
}

Routine PlayerAnimations::Ramp(AnimationParametrs parameter, float from, float to, float duration, float time) {
    // Starting at 0.65 of 1.3 seconds begins halfway. A time at or past the duration skips the
    // loop, which also avoids dividing by zero.
    while (_animator && time < duration) {
        ChangeFloatValueAnimation(parameter, Lerp(from, to, time / duration));
        time += Time::Delta();
        co_await EndOfFrame{};
    }
    // The loop ends short of the goal, so the exact value is written here.
    ChangeFloatValueAnimation(parameter, to);
}
