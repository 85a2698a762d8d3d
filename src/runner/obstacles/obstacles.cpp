/*
 * Hands the obstacle component types to the application in one call. Four batches cover commands,
 * hazards, props and rides, and the rivals follow through a function of their own.
 */
#include "runner/obstacles/obstacles.h"

#include "runner/obstacles/commands/simple_handlers.h"
#include "runner/obstacles/commands/simple_transformers.h"
#include "runner/obstacles/hazards/deadly_obstacle.h"
#include "runner/obstacles/hazards/glass_floor.h"
#include "runner/obstacles/hazards/knock_back_obstacles.h"
#include "runner/obstacles/hazards/passing_obstacles.h"
#include "runner/obstacles/props/activation_triggers.h"
#include "runner/obstacles/props/treadmill.h"
#include "runner/obstacles/rides/fans.h"
#include "runner/obstacles/rides/jump_obstacles.h"
#include "runner/obstacles/rides/lane_zones.h"
#include "runner/obstacles/rides/ride_obstacles.h"
#include "runner/obstacles/rivals/rivals.h"

void RegisterObstacles(engine::Application& application) {
    application.Register<GameCommandReceiver, SendGameCommand, SendOnAnimatorPlay, SimpleActivation, SimpleAnimation,
                         SimpleRotator, SimpleScaler, SimpleTranslator, Platform>();
    // SinkingObstacle can't stand in this list, as its Sinker() is pure virtual. GatesObstacle and
    // HideObjectObstacle, which derive from it, are listed instead.
    application.Register<ChesseHoleObstacle, SpinnerObstacle, WallIronObstacle, Wreckage, DeadlyObstacle, Glass,
                         FloorGlassObstacle, GatesObstacle, HideObjectObstacle, BeamsRotate, SlideObstacle>();
    application.Register<Treadmill, ActivatedLogicObstacle, DeactiveLogicObject, ActiveObjectLogic, DeactiveObjectLogic,
                         ActivationTrigger, RotateObjects>();
    // The three jumps built on StraightJump bring its fields with them: JumpObstacle and
    // HoleJumpObstacle through Base<StraightJump>(), LandJumpObstacle by inheriting its
    // Describe().
    application.Register<BeamObstacle, DroneObstacle, JumpCurveObstacle, JumpObstacle, LandJumpObstacle,
                         HoleJumpObstacle, SneakObstacle, VerticalWallObstacle, FanObstacle, FanDownObstacle>();
    RegisterRivals(application);
}
