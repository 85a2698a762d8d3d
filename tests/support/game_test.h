#pragma once

#include "app/install_game.h"
#include "support/engine_test.h"

/// A test with the whole game installed and no scene loaded yet, so that it can first prepare saves and script the
/// platform's services. `app::StartGame` then begins the game as a launch does.
class GameTest : public EngineTest {
protected:
    void Install(engine::Application& application) override { app::InstallGame(application); }
};
