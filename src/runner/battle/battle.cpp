/*
 * Registers the component classes of the battles with the application, in three groups: the
 * controls with their panel, the fighters with their damage numbers, and the systems that run a
 * fight and its finish.
 */
#include "runner/battle/battle.h"

#include "runner/battle/aim_controller.h"
#include "runner/battle/damage_number.h"
#include "runner/battle/fight_gate.h"
#include "runner/battle/fight_shimrea_mini_game_system.h"
#include "runner/battle/fight_shimrea_panel.h"
#include "runner/battle/fight_shimrea_system.h"
#include "runner/battle/fighters.h"

void RegisterBattle(engine::Application& application) {
    application.Register<FightGate, AimController, FightShimreaPanel>();
    application.Register<ShimreaPlayer, ShimreaEnemy, ShimraAnimationEventReceiver, DamageNumber>();
    application.Register<FightShimreaSystem, FightShimreaMiniGameSystem, FinishCameraController, FinishLineLogic>();
}
