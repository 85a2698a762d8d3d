/*
 * Registers the animation types with the application and has tweens and animators advanced in
 * their own phases of the frame.
 */
#include "engine/animation/animation.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/scene/application.h"

namespace engine {

void InstallAnimation(Application& application) {
    application.Register<Animator, AnimatorController, Clip>();
    application.On(Phase::Tweens, Tween::AdvanceAll);
    application.On(Phase::Animation, Animator::AdvanceAll);
}

}  // namespace engine
