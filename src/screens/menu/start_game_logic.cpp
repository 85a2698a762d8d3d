/*
 * Builds the strip of level cells before the first frame and guards the tap that starts a run. The
 * saved number of complete levels decides which group of levels the strip covers and which cell is
 * the current one. Each cell is created, placed by a step that depends on its neighbour's type,
 * and then told its level. The game events reset the guard, so that a later tap can start a new
 * run.
 */
#include "screens/menu/start_game_logic.h"

#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "foundation/events/game_events.h"
#include "foundation/saves/saves.h"

using namespace engine;

void LevelPanleInfo::Describe(Fields<LevelPanleInfo>& fields) {
    fields.Add("ImageLevel", &LevelPanleInfo::ImageLevel)
        .Add("OffSprite", &LevelPanleInfo::OffSprite)
        .Add("OnSprite", &LevelPanleInfo::OnSprite)
        .Add("TextLevel", &LevelPanleInfo::TextLevel)
        .Add("Animator", &LevelPanleInfo::Animator)
        .Add("LeftLine", &LevelPanleInfo::LeftLine)
        .Add("RightLine", &LevelPanleInfo::RightLine)
        .Add("LevelPanelType", &LevelPanleInfo::LevelPanelType);
}

void LevelPanleInfo::Show(int level, int currentLevel, bool isLast) {
    // Cells are joined by their right lines alone, so the last one has neither line.
    LeftLine->Owner().SetActive(false);
    if (isLast) RightLine->Owner().SetActive(false);
    // Cells of levels still ahead keep the sprite they were created with.
    if (level <= currentLevel) ImageLevel->SetSprite(OnSprite);
    if (level == currentLevel) {
        // Clears a leftover "Stop" first, so that it can't compete with the "Play" set next.
        Animator->ResetTrigger("Stop");
        Animator->SetTrigger("Play");
    }
    if (TextLevel) TextLevel->SetNumber(level);
}

void StartGameLogic::Describe(Fields<StartGameLogic>& fields) {
    fields.Add("_pfLevelAss", &StartGameLogic::_pfLevelAss)
        .Add("_pfLevelNumber", &StartGameLogic::_pfLevelNumber)
        .Add("_positionStart", &StartGameLogic::_positionStart)
        .Add("_positionAssOffset", &StartGameLogic::_positionAssOffset)
        .Add("_positionNumberOffset", &StartGameLogic::_positionNumberOffset)
        .Add("_anchorLevelPanel", &StartGameLogic::_anchorLevelPanel);
}

void StartGameLogic::BeforeFirstFrame() {
    GameEvents::OnFinishGame.Add(this, &StartGameLogic::EndGame);
    GameEvents::OnRestartGame.Add(this, &StartGameLogic::EndGame);
    GameEvents::OnGameLose.Add(this, &StartGameLogic::EndGame);
    GameEvents::OnGameStart.Add(this, &StartGameLogic::EndGame);
    UpdateLevelProgress();
}

void StartGameLogic::OnTapToPlay() {
    if (IsTapToPlay) return;
    GameEvents::OnGameStart();
    // Must come after the event: EndGame listens to OnGameStart too and would set the flag back to
    // false.
    IsTapToPlay = true;
}

void StartGameLogic::UpdateLevelProgress() {
    const int complete = Saves::LevelComplete.Value();
    // With 8 levels complete this is 8 - 2 + 1 = 7, so the strip runs from 7 to 12 and level 9 is
    // current.
    const int first = complete - complete % LEVEL_PROGRESS_MAX + 1;
    const int bossPeriod = Saves::GetPeriodShowBoss();

    Vec2 position = _positionStart;
    LevelPanelType previous = LevelPanelType::None;
    for (int index = 0; index < LEVEL_PROGRESS_MAX; ++index) {
        // Every level divisible by bossPeriod gets the other prefab, so the period must not be
        // zero.
        const int level = first + index;
        const auto cell = Instantiate(level % bossPeriod == 0 ? _pfLevelAss : _pfLevelNumber, {_anchorLevelPanel});
        if (index > 0) position += StepBetween(previous, cell->LevelPanelType);
        Rect::Of(cell->Owner()).SetAnchoredPosition(position);
        cell->Show(level, complete + 1, index == LEVEL_PROGRESS_MAX - 1);
        previous = cell->LevelPanelType;
    }
}

// A cell of type Ass widens the gap on both sides. With offsets of 85 and 66, two Number cells are
// 66 apart, a Number and an Ass cell 85 in either order, and two Ass cells 85 + 19 = 104.
Vec2 StartGameLogic::StepBetween(LevelPanelType previous, LevelPanelType next) const {
    Vec2 step = next == LevelPanelType::Ass ? _positionAssOffset : _positionNumberOffset;
    if (previous == LevelPanelType::Ass) step += _positionAssOffset - _positionNumberOffset;
    return step;
}
