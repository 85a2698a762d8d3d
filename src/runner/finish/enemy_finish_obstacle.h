#pragma once

#include "runner/finish/finish_enemy.h"

/// A finish girl whose model and ragdoll are part of her template. She stays lying where she falls.
class EnemyFinishObstacle : public FinishEnemy {
public:
    static void Describe(engine::Fields<EnemyFinishObstacle>& fields);

private:
    const char* FlightTrigger() const override { return "Fall"; }
    void Landed(Landing landing) override;
};
