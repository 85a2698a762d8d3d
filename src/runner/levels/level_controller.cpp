#include "runner/levels/level_controller.h"

#include "foundation/saves/saves.h"
#include "foundation/startup/game_assets.h"

using namespace engine;

int FinishIndexFor(int level, int bossPeriod, int arenaPeriod) {
    if (level % bossPeriod != 0) return 0;
    if (arenaPeriod <= 0) return 1;
    const int bossesBefore = level / bossPeriod - 1;
    return 1 + bossesBefore / arenaPeriod % 2;
}

void LevelController::Describe(Fields<LevelController>& fields) {
    fields.Add("_pointStart", &LevelController::_pointStart).Add("_pointFinish", &LevelController::_pointFinish);
}

void LevelController::BeforeFirstFrame() {
    GenerateFinish({0, 0, PositionFinish().z});
}

void LevelController::GenerateFinish(Vec3 position) {
    const int level = Saves::LevelComplete.Value() + 1;
    const int index = FinishIndexFor(level, Saves::GetPeriodShowBoss(), Saves::BossFightChangePeriod.Value());
    Instantiate(GameAssets::Instance()->Finish.at(index),
                {.parent = &Owner(), .position = position, .rotation = Quat{}});
}
