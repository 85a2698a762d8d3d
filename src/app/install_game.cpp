#include "app/install_game.h"

#include "engine/modules.h"
#include "engine/scene/scenes.h"
#include "foundation/foundation.h"

namespace app {

void InstallGame(engine::Application& application) {
    engine::InstallEngine(application);
    RegisterFoundation(application);
}

void StartGame() {
    engine::Scenes::Load(0);
}

}  // namespace app
