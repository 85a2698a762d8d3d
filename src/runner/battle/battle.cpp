#include "runner/battle/battle.h"

#include "runner/battle/aim_controller.h"
#include "runner/battle/fight_gate.h"
#include "runner/battle/fight_shimrea_panel.h"

void RegisterBattle(engine::Application& application) {
    application.Register<FightGate, AimController, FightShimreaPanel>();
}
