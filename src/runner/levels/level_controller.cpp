/*
 * Turns a list of segments into a track. `LayOut` adds up the lengths to find each position, and
 * `Place` puts a template or plain tiles there. The list is a fixed one or the one kept in the
 * configuration. `Created` lays the track and so works out `_positionFinish`, which
 * `BeforeFirstFrame` needs for the finish.
 */
#include "runner/levels/level_controller.h"

#include "foundation/saves/saves.h"
#include "foundation/startup/game_assets.h"
#include "foundation/utils/console.h"
#include "runner/levels/segment_generator.h"

using namespace engine;

int FinishIndexFor(int level, int bossPeriod, int arenaPeriod) {
    if (level % bossPeriod != 0) return 0;
    if (arenaPeriod <= 0) return 1;
    // With a `bossPeriod` of 5 and an `arenaPeriod` of 2, level 10 has one boss before it and
    // gives 1, level 15 has two and gives 2, and level 25 has four and gives 1 again.
    const int bossesBefore = level / bossPeriod - 1;
    return 1 + bossesBefore / arenaPeriod % 2;
}

void LevelController::Describe(Fields<LevelController>& fields) {
    fields.Add("_pointStart", &LevelController::_pointStart)
        .Add("_pointFinish", &LevelController::_pointFinish)
        .Add("_levelType", &LevelController::_levelType)
        .Add("_offsetFloor", &LevelController::_offsetFloor)
        .Add("_offsetFinish", &LevelController::_offsetFinish)
        .Add("_heightOffset", &LevelController::_heightOffset)
        .Add("_levelSegmentsConfig", &LevelController::_levelSegmentsConfig)
        .Add("_plainFloor", &LevelController::_plainFloor);
}

void LevelController::Created() {
    if (_levelType == LevelType::Custom) return;
    if (_levelType == LevelType::SegmentsGenerate) return GenerateConstructor();
    // The generator leaves its result in the configuration, so this case goes on into the same
    // laying as a restart.
    if (_levelType == LevelType::AutoGenerate) GenerateUnlessLost();
    GenerateConstructorRestart();
}

void LevelController::BeforeFirstFrame() {
    GenerateFinish(_levelType == LevelType::Custom ? Vec3(0, 0, PositionFinish().z) : _positionFinish);
}

void LevelController::GenerateUnlessLost() {
    using Shimrea::Utils::Console;
    LevelSegmentsConfig& config = *_levelSegmentsConfig;
    const int completed = Saves::LevelComplete.Value();
    // The saved number is the completed count at the last generation. While it matches, no level
    // has been won since, and the stored track is used again unless it is empty.
    if (Saves::CurrentLevelAutoGenerate.Value() == completed && !config.SegmentsLastLevel().empty()) return;

    Console::Print(fmt::format(
        "Count Obstacle: {}\nSame Obstacle: {}\nNew Obstacle: {}\nUse Repeat Obs: {}\nAn Exception Obs: {}\n",
        config.CountObstacle(), config.SameObstacle(), config.NewObstacle(), config.UseRepeatObstacle(),
        config.AnExceptionObstacle()));
    Saves::CurrentLevelAutoGenerate.SetValue(completed);
    const int sizeOnOffer = SegmentGenerator(config, Random()).Generate();
    Console::Print(fmt::format("{}ASS HEALTH", sizeOnOffer));
}

void LevelController::GenerateConstructor() {
    Layout layout;
    for (const auto& segment : _levelSegmentsConfig->SegmentConstructors().at(0)) layout.push_back({segment});
    LayOut(layout);
}

void LevelController::LayOut(const Layout& layout) {
    _sumPosition = Vec3{};
    bool isStart = true;
    for (const auto& [segment, isUp] : layout) {
        // The height goes into this position and not into the sum, so raised segments in a row
        // stay level.
        const Vec3 position = _sumPosition + UP * (isUp ? _heightOffset : 0);
        // The start segment's first tile lies around the spawn point, before the length that it counts.
        const int tiles = segment.LenghtSegment() + (isStart ? 1 : 0);
        _sumPosition += _offsetFloor * static_cast<float>(tiles);
        if (isStart) {
            if (isUp) _pointStart->SetPosition(position);
            Place(segment.SegmentPrefab().Load(), position, tiles);
        } else {
            // Later segments may arrive in any order. Each callback keeps its own copy of the
            // position and tile count, as the sum has moved on by then.
            segment.SegmentPrefab().LoadAsync(WhileAlive(
                *this, [this, position, tiles](const Ref<Template>& loaded) { Place(loaded, position, tiles); }));
        }
        isStart = false;
    }
    // With the default offsets, a start of length 2 and a segment of length 3 take 3 + 3 tiles.
    // The finish then lies at 5 * 7.940776 + 3.970383, a z of about 43.67.
    _positionFinish = _sumPosition - _offsetFloor + _offsetFinish;
}

void LevelController::Place(const Ref<Template>& segment, Vec3 position, int tiles) {
    if (segment) {
        Instantiate(segment, {&Owner(), position});
        return;
    }
    for (int tile = 0; tile < tiles; ++tile) {
        Instantiate(_plainFloor, {&Owner(), position + _offsetFloor * static_cast<float>(tile)});
    }
}

void LevelController::GenerateFinish(Vec3 position) {
    const int level = Saves::LevelComplete.Value() + 1;
    const int index = FinishIndexFor(level, Saves::GetPeriodShowBoss(), Saves::BossFightChangePeriod.Value());
    Instantiate(GameAssets::Instance()->Finish.at(index),
                {.parent = &Owner(), .position = position, .rotation = Quat{}});
}
