#pragma once

#include "engine/scene/application.h"

namespace app {

/// Turns a bare application into Shimra: the engine, the platform's services and every type of the game.
/// The program, the tests and the playtest tool all go through here.
void InstallGame(engine::Application& application);

/// Asks for the loading scene, from which everything else follows.
void StartGame();

}  // namespace app
