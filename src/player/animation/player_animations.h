#pragma once

#include "player/animation/animation_names.h"
#include "player/skins/skin_listener.h"

/// Drives the animator of whichever skin a character wears. Without an animator it changes nothing.
class PlayerAnimations : public engine::Component, public ITriggeredBySkinChange {
public:
    static void Describe(engine::Fields<PlayerAnimations>& fields);

    bool IsAnimatorReady() const { return static_cast<bool>(_animator); }

    /// Sets a trigger, and takes back the one before if it is still pending.
    void PlayAnimation(AnimationState state);
    void PlayAnimationBool(AnimationState state, bool isActive);
    /// Fades to the state of that name, at a random point of it.
    void PlayAnimationCrossFade(AnimationState state);
    std::string AnimatorClipName() const;

    float GetFloatParametrs(AnimationParametrs parameter) const;
    void ChangeIntValueAnimation(AnimationParametrs parameter, int value);
    void ChangeFloatValueAnimation(AnimationParametrs parameter, float value);
    // These ramp a parameter, and stop the ramp before.
    void ChangeSpeedAnimation(AnimationParametrs parameter, float speed, bool isUp);
    void ChangeSpeedAnimation(AnimationParametrs parameter, float minSpeed, float speed, float duration,
                              float currentTime);

    void AnimatorChanged(const PlayerCharacterSkinSettings& skin, engine::Animator& animator) override;

private:
    engine::Routine Ramp(AnimationParametrs parameter, float from, float to, float duration, float time);

    float _timeSmooth = 0.8f;  ///< Seconds of a ramp down.
    float _timeUp = 1.3f;      ///< Seconds of a ramp up.

    engine::Ref<engine::Animator> _animator;
    AnimationState _laterAnimation = AnimationState::Idle;
    engine::RoutineHandle _speedCorutine;
};
