/*
 * Registers the level and pickup components itself, then passes the same application on to the
 * battle, obstacle and finish groups, so a caller needs just this one function.
 */
#include "runner/runner.h"

#include "runner/battle/battle.h"
#include "runner/finish/finish.h"
#include "runner/levels/level_controller.h"
#include "runner/levels/level_manager.h"
#include "runner/obstacles/obstacles.h"
#include "runner/pickups/grow_in.h"
#include "runner/pickups/pickups.h"
#include "runner/pickups/treadmill_eats.h"

void RegisterRunner(engine::Application& application) {
    application.Register<LevelManager, LevelController, SegmentLevel, LoadAddressablePrefab>();
    application.Register<Coin, Edible, SpawnerSubject, TreadmillEats, GrowIn>();
    RegisterBattle(application);
    RegisterObstacles(application);
    RegisterFinish(application);
}
