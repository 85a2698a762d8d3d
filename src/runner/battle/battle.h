#pragma once

#include "engine/scene/application.h"

/// The dance battles: fighters, controls, the battle screen and the boss arena.
void RegisterBattle(engine::Application& application);
