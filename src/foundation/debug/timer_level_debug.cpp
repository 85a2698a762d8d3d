/*
 * Measures a run in real time and shows it as text, coloured by its length. OnTimeStart zeroes the
 * clock, Update recomputes the time while `_isStartTimer` is set, and OnTimeEnd logs it and stores
 * the whole seconds. OnGameOver only pauses: it puts the time so far in `_lastTimeLose`, from
 * which OnRestoreGameTimer goes on.
 */
#include "foundation/debug/timer_level_debug.h"

#include <cmath>

#include "foundation/events/game_events.h"
#include "foundation/saves/saves.h"
#include "foundation/utils/console.h"

using namespace engine;

namespace {

constexpr int SLOW_AFTER_SECONDS = 25;
constexpr int TOO_SLOW_FROM_SECONDS = 35;
constexpr Color SLOW_COLOR{1, 235.0f / 255, 4.0f / 255, 1};
constexpr Color TOO_SLOW_COLOR{1, 0, 0, 1};

}  // namespace

void TimerLevelDebug::Describe(Fields<TimerLevelDebug>& fields) {
    fields.Add("_textMeshPro", &TimerLevelDebug::_textMeshPro)
        .Method("OnTimeStart", &TimerLevelDebug::OnTimeStart)
        .Method("OnRestoreGameTimer", &TimerLevelDebug::OnRestoreGameTimer)
        .Method("OnGameOver", &TimerLevelDebug::OnGameOver);
}

std::string TimerLevelDebug::Format(int minutes, int seconds, int tenths) {
    return fmt::format("{}:{:02}:{}", minutes, seconds, tenths);
}

Color TimerLevelDebug::ColorAt(int totalSeconds, Color current) {
    // The argument is in whole seconds, so a run of 25.9 s still counts as 25.
    if (totalSeconds <= SLOW_AFTER_SECONDS) return current;
    return totalSeconds < TOO_SLOW_FROM_SECONDS ? SLOW_COLOR : TOO_SLOW_COLOR;
}

void TimerLevelDebug::BeforeFirstFrame() {
    // Only the text depends on the build; the subscriptions are made in either case.
    _textMeshPro->Owner().SetActive(Application::Current().Options().debugBuild);
    _lastTime = Time::Real();
    GameEvents::OnGameStart.Add(this, &TimerLevelDebug::OnTimeStart);
    // The casts pick between the two OnTimeEnd overloads: the win event passes an int, the others
    // nothing.
    GameEvents::OnGameWin.Add(this, static_cast<void (TimerLevelDebug::*)(int)>(&TimerLevelDebug::OnTimeEnd));
    GameEvents::OnGameLose.Add(this, static_cast<void (TimerLevelDebug::*)()>(&TimerLevelDebug::OnTimeEnd));
    GameEvents::OnRestartGame.Add(this, static_cast<void (TimerLevelDebug::*)()>(&TimerLevelDebug::OnTimeEnd));
}

void TimerLevelDebug::Destroyed() {
    // Each removal names the same overload as its Add, so that no event keeps a handler of a
    // destroyed component.
    GameEvents::OnGameStart.Remove(this, &TimerLevelDebug::OnTimeStart);
    GameEvents::OnGameWin.Remove(this, static_cast<void (TimerLevelDebug::*)(int)>(&TimerLevelDebug::OnTimeEnd));
    GameEvents::OnGameLose.Remove(this, static_cast<void (TimerLevelDebug::*)()>(&TimerLevelDebug::OnTimeEnd));
    GameEvents::OnRestartGame.Remove(this, static_cast<void (TimerLevelDebug::*)()>(&TimerLevelDebug::OnTimeEnd));
}

void TimerLevelDebug::OnTimeStart() {
    _isStartTimer = true;
    _lastTime = Time::Real();
    _textMeshPro->SetColor(WHITE);
    _lastTimeLose = 0;
}

void TimerLevelDebug::Update() {
    if (!_isStartTimer) return;
    constexpr float SECONDS_PER_MINUTE = 60;
    constexpr float TENTHS_PER_SECOND = 10;
    // Paused at 12.5 s and resumed 4 s ago, this gives 16.5.
    _timer = Time::Real() - _lastTime + _lastTimeLose;
    _minutes = TruncateToInt(std::floor(_timer / SECONDS_PER_MINUTE));
    _seconds = TruncateToInt(std::floor(_timer - static_cast<float>(_minutes) * SECONDS_PER_MINUTE));
    // The tenths left after the whole seconds: 83.46 s gives 1 minute, 23 seconds and floor(834.6
    // - 830) = 4, shown as 1:23:4.
    _miliseconds = std::floor(_timer * TENTHS_PER_SECOND -
                              (static_cast<float>(_minutes) * SECONDS_PER_MINUTE + static_cast<float>(_seconds)) *
                                  TENTHS_PER_SECOND);
    const int total = _minutes * 60 + _seconds;
    *_secondsLevel = total;
    _textMeshPro->SetColor(ColorAt(total, _textMeshPro->GetColor()));
    _textMeshPro->SetText(Format(_minutes, _seconds, TruncateToInt(_miliseconds)));
}

void TimerLevelDebug::OnTimeEnd(int) {
    OnTimeEnd();
}

void TimerLevelDebug::OnTimeEnd() {
    // After a win the count of levels has already moved on, so the number logged is the next level's.
    Shimrea::Utils::Console::Print(
        fmt::format("Game Timer: Level {} {}", Saves::LevelComplete.Value() + 1, _textMeshPro->GetText()));
    *_secondsLevel = _seconds + _minutes * 60;
    // The minutes and seconds are not cleared, so a second end without a new start stores the same
    // result again.
    _isStartTimer = false;
    _lastTimeLose = 0;
    _lastTime = Time::Real();
}

void TimerLevelDebug::OnGameOver(int) {
    _isStartTimer = false;
    // `_timer` already includes the time saved at earlier pauses, so it replaces that time and is
    // not added to it.
    _lastTimeLose = _timer;
}

void TimerLevelDebug::OnRestoreGameTimer() {
    _isStartTimer = true;
    // Counting starts afresh here, which leaves out the time spent paused.
    _lastTime = Time::Real();
}
