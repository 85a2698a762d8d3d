/*
 * Lists the effect components for the application; the bases GoalParticles and
 * CounterGoalParticles are left out because they are abstract, so a new subclass of theirs has to
 * be added here by its own name.
 */
#include "foundation/effects/effects.h"

#include "foundation/effects/body_helpers.h"
#include "foundation/effects/decorations.h"
#include "foundation/effects/goal_particles.h"

void RegisterEffects(engine::Application& application) {
    application.Register<ParticleSystemGoal_FX, ParticleSystemHammerGoal_FX, ParticleSystemDollarsGoal_FX,
                         ParticleSystem3DTargetGoal_FX>();
    application.Register<AnimationCorrect, PedastrianAnimated, PedastrianStatic, Ponytail, DronePropellersRotator>();
    application.Register<Floating_FX, VisibleMeshObject, Rotator, Speaker, SunUI, Shimrea::BlinkFX>();
    application.Register<PhysicsGravity, RB_Sleep, SmoothFixedUpdate, StaticBatching>();
}
