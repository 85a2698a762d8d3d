/*
 * Shows one tutorial camera at a time, chosen by two saved tutorial steps, and moves on when its
 * time is up. Changes of a step reach the two handlers, which start a shot at once through Show or
 * after a delay through ShowSoon. Update then compares the shot's age with LengthOfShot: MiniGame
 * is followed by Back, and the other shots end with HideCamera. TutorialMove separately connects
 * its own handlers to the events of MetaGameController.
 */
#include "gym/staff/camera_tutorial_meta.h"

#include "foundation/saves/saves.h"
#include "foundation/utils/function_timer.h"
#include "gym/location/location_events.h"
#include "gym/location/meta_game_controller.h"
#include "gym/tutorial_steps.h"
#include "gym/visibility.h"

using namespace engine;
using Shot = StateCameraTutorial;

void CameraTutorialMeta::Describe(Fields<CameraTutorialMeta>& fields) {
    fields.Add("_cameraFridge", &CameraTutorialMeta::_cameraFridge)
        .Add("_cameraWaterMachine", &CameraTutorialMeta::_cameraWaterMachine)
        .Add("_cameraMiniGame", &CameraTutorialMeta::_cameraMiniGame)
        .Add("_cameraMiniGameUpgrade", &CameraTutorialMeta::_cameraMiniGameUpgrade)
        .Add("_timeDurationFridgeTutorial", &CameraTutorialMeta::_timeDurationFridgeTutorial)
        .Add("_timeDurationWaterTutorial", &CameraTutorialMeta::_timeDurationWaterTutorial)
        .Add("_timeDurationMiniGameTutorial", &CameraTutorialMeta::_timeDurationMiniGameTutorial)
        .Add("_timeDurationMiniGameBackTutorial", &CameraTutorialMeta::_timeDurationMiniGameBackTutorial)
        .Add("_timeDurationMiniGameUpgradeTutorial", &CameraTutorialMeta::_timeDurationMiniGameUpgradeTutorial)
        .Add("_startTimeCamera", &CameraTutorialMeta::_startTimeCamera);
}

void CameraTutorialMeta::BeforeFirstFrame() {
    Saves::BuildTutorialNew.OnChanged().Add(this, &CameraTutorialMeta::BuildTutorial_OnChanged);
    Saves::BuildTutorialMiniGame.OnChanged().Add(this, &CameraTutorialMeta::BuildTutorialMiniGame_OnChanged);
    const int step = Saves::BuildTutorialNew.Value();
    // A shot for the step found on opening waits for _startTimeCamera, whereas reaching
    // FILL_COOLER later shows its camera at once. Other steps go to the handler, which looks at
    // the mini game's step.
    if (step == GymStep::FETCH_BOTTLES) {
        ShowSoon(Shot::Fridge);
    } else if (step == GymStep::FILL_COOLER) {
        ShowSoon(Shot::WaterMachine);
    } else {
        BuildTutorial_OnChanged(step);
    }
}

void CameraTutorialMeta::Update() {
    if (_stateCameraTutorial == Shot::None || Time::Now() - _timeTutorial <= LengthOfShot()) return;
    if (_stateCameraTutorial != Shot::MiniGame) return HideCamera();
    // The mini game is unlocked only after its shot has lasted its full time; Back then gets a
    // length of its own, because Show restarts the clock.
    LocationEvents::OnUnlockMiniGame(true);
    Show(Shot::Back);
}

void CameraTutorialMeta::BuildTutorial_OnChanged(int step) {
    if (step == GymStep::FILL_COOLER) return Show(Shot::WaterMachine);
    HideCamera();
    BuildTutorialMiniGame_OnChanged(Saves::BuildTutorialMiniGame.Value());
}

void CameraTutorialMeta::BuildTutorialMiniGame_OnChanged(int step) {
    // Steps other than these two start nothing and leave the current shot as it is.
    if (step == BattleStep::SHOW_ZONE) ShowSoon(Shot::MiniGame);
    if (step == BattleStep::GO_TO_STATIONS) ShowSoon(Shot::MiniGmaUpgrade);
}

void CameraTutorialMeta::Show(Shot shot) {
    SetShown(_cameraFridge, shot == Shot::Fridge);
    SetShown(_cameraWaterMachine, shot == Shot::WaterMachine);
    // Back keeps the mini game's camera on, so the view does not change when the unlocking starts.
    SetShown(_cameraMiniGame, shot == Shot::MiniGame || shot == Shot::Back);
    SetShown(_cameraMiniGameUpgrade, shot == Shot::MiniGmaUpgrade);
    _stateCameraTutorial = shot;
    _timeTutorial = Time::Now();
}

void CameraTutorialMeta::ShowSoon(Shot shot) {
    // The state and the clock stay as they are until the timer fires, so the delay does not
    // shorten the new shot.
    Shimrea::Utils::FunctionTimer::Create(GetScene(), WhileAlive(*this, [this, shot] { Show(shot); }),
                                          _startTimeCamera);
}

float CameraTutorialMeta::LengthOfShot() const {
    switch (_stateCameraTutorial) {
        case Shot::Fridge: return _timeDurationFridgeTutorial;
        case Shot::WaterMachine: return _timeDurationWaterTutorial;
        case Shot::MiniGame: return _timeDurationMiniGameTutorial;
        case Shot::MiniGmaUpgrade: return _timeDurationMiniGameUpgradeTutorial;
        case Shot::Back: return _timeDurationMiniGameBackTutorial;
        case Shot::None: break;
    }
    // Update returns early for None, so this value never ends a shot.
    return 0;
}

void TutorialMove::Describe(Fields<TutorialMove>& fields) {
    fields.Add("_tutorialmMove", &TutorialMove::_tutorialmMove);
}

void TutorialMove::BeforeFirstFrame() {
    // A MetaGameController must exist by the first frame.
    MetaGameController::Instance()->OnActiveMoveTutorial.Add(this, &TutorialMove::ActiveMoveTutorial);
    MetaGameController::Instance()->OnDeactiveMoveTutorial.Add(this, &TutorialMove::DeactiveMoveTutorial);
}
