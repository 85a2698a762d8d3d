/*
 * Lets the ragdoll take over when she lands, limp and for good.
 */
#include "runner/finish/enemy_finish_obstacle.h"

#include "engine/animation/animator.h"
#include "engine/physics/puppet.h"

using namespace engine;

void EnemyFinishObstacle::Describe(Fields<EnemyFinishObstacle>& fields) {
    fields.Base<FinishEnemy>()
        .Add("_animator", &EnemyFinishObstacle::_animator)
        .Add("_puppet", &EnemyFinishObstacle::_puppet)
        .Add("_hipsPlayerTransform", &EnemyFinishObstacle::_hipsPlayerTransform);
}

void EnemyFinishObstacle::Landed(Landing) {
    _puppet->mode = PuppetMode::Active;
    _puppet->alive = false;
    _hipsPuppetRigidbody = _puppet->BodyOf(_hipsPlayerTransform);
    // Moved up to her parent, the look-at point no longer follows her own object.
    _lookAtTransform->SetParent(Owner().Parent());
}
