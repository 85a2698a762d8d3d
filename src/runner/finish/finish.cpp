/*
 * Registers the component types of the finish with the application in one call, from the triggers,
 * floor and walls to the jump and the girls.
 */
#include "runner/finish/finish.h"

#include "runner/finish/enemy_finish_obstacle.h"
#include "runner/finish/enemy_punch_finish_obstacle.h"
#include "runner/finish/finish_altertative_logic.h"
#include "runner/finish/finish_floor.h"
#include "runner/finish/finish_triggers.h"
#include "runner/finish/finish_walls.h"
#include "runner/finish/jump_curve_logic.h"

// FinishEnemy is absent because it is abstract; its concrete subclass is registered instead.
void RegisterFinish(engine::Application& application) {
    application.Register<FinishStartLogic, FinishFXActivated, StencilFinishActive, StencilMask>();
    application.Register<FinishFactory, FinishFlorGenerator, BarrierFinish, BarriersAddedFinish>();
    application.Register<FinishAltertativeLogic>();
    application.Register<JumpCurveLogic, EnemyPunchFinishObstacle, EnemyFinishObstacle>();
}
