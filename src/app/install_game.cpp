/*
 * Installs the engine first, then the desktop services, then the game's own modules into the
 * application it is given, and separately starts the game by asking for the scene with index 0.
 */
#include "app/install_game.h"

#include "engine/modules.h"
#include "engine/scene/scenes.h"
#include "foundation/foundation.h"
#include "gym/gym.h"
#include "platform/desktop/desktop.h"
#include "player/player.h"
#include "runner/runner.h"
#include "screens/screens.h"
#include "sdk/sdk.h"

namespace app {

void InstallGame(engine::Application& application) {
    engine::InstallEngine(application);
    platform::InstallDesktop(application);
    RegisterFoundation(application);
    RegisterSdk(application);
    RegisterPlayer(application);
    RegisterRunner(application);
    RegisterScreens(application);
    RegisterGym(application);
}

void StartGame() {
    engine::Scenes::Load(0);
}

}  // namespace app
