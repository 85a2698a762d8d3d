/*
 * Registers the components of the rivals and, in a second call, those of the walls, so that
 * callers need only one function.
 */
#include "runner/obstacles/rivals/rivals.h"

#include "runner/obstacles/rivals/breakable_walls.h"
#include "runner/obstacles/rivals/girl_punch_obstacle.h"
#include "runner/obstacles/rivals/hip_rivals.h"

void RegisterRivals(engine::Application& application) {
    application.Register<GirlAssObstacle, GirlAssPunchObstacle, GirlTrigger, GirlPunchObstacle, ActivetedObstacle>();
    application.Register<ChunkWellObstacle, DestructionManager, Debris>();
}
